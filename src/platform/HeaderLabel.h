#pragma once

#include <QLabel>

namespace evenmarch {

// A caption bar over a list: raised bevel, a soft gradient and bold white text. A note may follow
// the caption (a count, say), drawn in a warning colour when marked; it is not part of the text.
// While its list has the keyboard focus the bar is lit, so a person sees where the keys go even
// when the list shows no current row.
class HeaderLabel : public QLabel {
public:
    explicit HeaderLabel(const QString& text, QWidget* parent = nullptr);

    void SetNote(const QString& note, bool marked);
    const QString& Note() const { return note_; }
    bool NoteMarked() const { return noteMarked_; }

    // The list (or any widget) whose keyboard focus, on it or inside it, lights the bar.
    void FollowFocusOf(QWidget& list);
    bool Lit() const { return lit_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString note_;
    bool noteMarked_ = false;
    bool lit_ = false;
};

} // namespace evenmarch
