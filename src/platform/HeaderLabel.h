#pragma once

#include <QLabel>

namespace evenmarch {

// A caption bar over a list: raised bevel, a soft gradient and bold white text. A note may follow
// the caption (a count, say), drawn in a warning colour when marked; it is not part of the text.
class HeaderLabel : public QLabel {
public:
    explicit HeaderLabel(const QString& text, QWidget* parent = nullptr);

    void SetNote(const QString& note, bool marked);
    const QString& Note() const { return note_; }
    bool NoteMarked() const { return noteMarked_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString note_;
    bool noteMarked_ = false;
};

} // namespace evenmarch
