/*
 * Tests the help and link helpers. LinkUrl turns typed text into a web or mail URL, or an empty
 * one when refused, and OpenLink hands only allowed URLs to the installed opener. The fixture
 * swaps the global URL opener for one that records each URL, then restores the earlier opener in
 * TearDown. Tests can therefore see what would open without starting any program. Messages go to
 * the shared Prompts() record, which one test clears per case.
 */
#include "platform/Help.h"

#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{

TEST(Help, LinkUrlAllowsOnlyWebAndMail)
{
    // The rows show the rules: scheme and host are lowercased, outer spaces trimmed, a bare www
    // host gains http and a bare address gains mailto. Other schemes, an empty host or address,
    // and text with spaces or a plain path give an empty URL.
    struct Case {
        const char* text;
        const char* url; // "" = refused
    } cases[] = {
        { "http://www.torvy.cz/", "http://www.torvy.cz/" },
        { "https://example.cz/cisla.htm", "https://example.cz/cisla.htm" },
        { "HTTPS://Example.cz", "https://example.cz" },
        { "  www.torvy.cz/rozpisy.htm ", "http://www.torvy.cz/rozpisy.htm" },
        { "mailto:hrac@example.cz", "mailto:hrac@example.cz" },
        { "hrac@example.cz", "mailto:hrac@example.cz" },
        { "file:///etc/passwd", "" },
        { "javascript:alert(1)", "" },
        { "ftp://example.cz/", "" },
        { "http://", "" },
        { "mailto:", "" },
        { "", "" },
        { "www.torvy.cz; rm -rf ~", "" },
        { "/usr/bin/xterm", "" },
    };
    // Streaming the input names the failing row.
    for (const Case& c : cases)
        EXPECT_EQ(LinkUrl(QString::fromUtf8(c.text)).toString(), QString::fromUtf8(c.url)) << c.text;
}

class HelpOpener : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUrlOpener returns the opener it replaces, kept for TearDown; returning true makes
        // every handed URL count as opened.
        previous_ = SetUrlOpener([this](const QUrl& u) {
            opened.push_back(u);
            return true;
        });
        // The missing-file test expects its message to contain this name.
        SetHelpFile(QStringLiteral("Kvelor302.hlp"));
    }
    void TearDown() override { SetUrlOpener(previous_); }
    // Every URL the opener received, in order.
    std::vector<QUrl> opened;

private:
    UrlOpener previous_;
};

TEST_F(HelpOpener, OpenLinkUsesTheOpenerOnlyForAllowedLinks)
{
    EXPECT_TRUE(OpenLink(QStringLiteral("www.torvy.cz")));
    EXPECT_FALSE(OpenLink(QStringLiteral("file:///etc/passwd")));
    // The refused link returns false before reaching the opener, so only the first call is
    // recorded.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), "http://www.torvy.cz");
}

// Without a browser or mail program nothing opens; the user is told so and given the address.
TEST(Help, ALinkThatCannotOpenShowsItsAddress)
{
    // Not a fixture, so the failing opener is saved and restored by hand at the end.
    const UrlOpener previous = SetUrlOpener([](const QUrl&) { return false; });
    struct Case {
        const char* link;
        const char* address;
        const char* program;
    } cases[] = {
        { "http://www.torvy.cz/", "http://www.torvy.cz/", "webový prohlížeč" },
        { "www.torvy.cz/cisla.htm", "http://www.torvy.cz/cisla.htm", "webový prohlížeč" },
        { "torvy@torvy.cz", "torvy@torvy.cz", "poštovní program" },
    };
    for (const Case& c : cases) {
        Prompts().messages.clear();
        EXPECT_FALSE(OpenLink(QString::fromUtf8(c.link))) << c.link;
        ASSERT_EQ(Prompts().messages.size(), 1u) << c.link;
        const QString text = Prompts().messages[0].text;
        // The address after the carriage return is the normalised URL for a web link, but the
        // typed text, without mailto, for a mail address.
        EXPECT_TRUE(text.endsWith(QLatin1Char('\r') + QString::fromUtf8(c.address))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.program))) << text.toStdString();
        EXPECT_EQ(Prompts().messages[0].type, MsgType::Warning);
    }
    SetUrlOpener(previous);
}

TEST_F(HelpOpener, MissingHelpFileIsReported)
{
    // No help file exists in the test home yet, so nothing opens and exactly one message names the
    // file.
    EXPECT_FALSE(ShowHelpContents());
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].contains("Kvelor302.hlp"));
}

TEST_F(HelpOpener, PrefersAReadableHelpFileAndItsTopics)
{
    // An empty upper-case file is found though the set name differs in case, and a .hlp file gets
    // no topic fragment.
    QFile hlp(TestHome() + "/KVELOR302.HLP");
    ASSERT_TRUE(hlp.open(QIODevice::WriteOnly));
    hlp.close();
    EXPECT_TRUE(ShowHelpContext(5));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("KVELOR302.HLP"));
    EXPECT_TRUE(opened[0].fragment().isEmpty());

    // Once an .html file exists it wins, and context 5 becomes fragment "context5".
    QFile html(TestHome() + "/Kvelor302.html");
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    html.close();
    EXPECT_TRUE(ShowHelpContext(5));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1].toLocalFile().endsWith("Kvelor302.html"));
    EXPECT_EQ(opened[1].fragment(), "context5");
}

} // namespace
