/*
 * Keeps a right-aligned plain-text box; typing and setText both end in checkChange, which compares
 * the CR LF text with last_ to decide whether to emit Change.
 */
#include "controls/REdit.h"

#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextOption>

TREdit::TREdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // Alignment set on the cursor is lost with the next setPlainText; the
    // document's default option survives it.
    QTextOption option(Qt::AlignRight);
    option.setWrapMode(QTextOption::NoWrap);
    document()->setDefaultTextOption(option);
    document()->setDocumentMargin(1);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    connect(this, &QPlainTextEdit::textChanged, this, &TREdit::checkChange);
}

QString TREdit::text() const
{
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void TREdit::setText(const QString& t)
{
    QString plain = t;
    // Pairs go first: replacing lone CRs first would turn "a\r\nb" into two line breaks.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (plain == toPlainText())
        return;
    {
        // Holds back the textChanged signals of setPlainText; the block ends before checkChange,
        // or Change would be swallowed too.
        const QSignalBlocker blocker(this);
        setPlainText(plain);
    }
    checkChange();
}

void TREdit::setBackground(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, c);
    setPalette(pal);
}

QColor TREdit::background() const
{
    return palette().color(QPalette::Base);
}

void TREdit::checkChange()
{
    const QString now = text();
    if (now == last_)
        return;
    // Stored before the emit, so a handler that calls setText is compared with the current text.
    last_ = now;
    emit Change();
}
