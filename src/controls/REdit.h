#pragma once
// A one-field edit box whose lines are drawn flush right. Multi-line: Enter
// inserts a line break, Tab moves the focus on, long text scrolls sideways.
// text() joins lines with CR LF. Change is raised whenever the text really
// changes, by typing or by a program step, and never for the same text.

#include <QPlainTextEdit>

class TREdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TREdit(QWidget* parent = nullptr);

    QString text() const;           // lines joined by "\r\n"
    void setText(const QString& t); // "\r\n", "\r" and "\n" all break lines

    void setBackground(const QColor& c);
    QColor background() const;

signals:
    void Change();

private:
    void checkChange();
    QString last_;
};
