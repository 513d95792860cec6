#include "platform/Errors.h"

#include "platform/Prompter.h"

QString ErrorText(const std::exception& e)
{
    if (auto k = dynamic_cast<const KvelorError*>(&e))
        return k->text();
    return QString::fromLocal8Bit(e.what());
}

void ReportUnhandledError(const QString& text)
{
    MessageDlg(text, MsgType::Error, MsgButtons(mbOK));
}
