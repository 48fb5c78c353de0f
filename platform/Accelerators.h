#pragma once
// Accelerator letters for menus, as the class library gave them automatically: each menu of a
// menu bar and each entry of a menu gets one letter of its text, unique within its menu,
// shown underlined and reached with Alt (in the bar) or the letter alone (in an open menu).
class QAction;
class QWidget;

namespace platform {

// Gives every menu of the bar, or every entry of the menu and of its submenus, its letter.
// Texts are taken as plain text ('&' stands for itself); calling it again (after a text was
// set anew) gives the same letters. The letters prefer the first letter of a word, then any
// other letter or digit of the text, in order.
void AssignAccelerators(QWidget* menuOrBar);

// An entry whose text is shown exactly as set (the recent-projects entries): it gets no
// letter; a letter its text already carries is left to it.
void ExcludeFromAccelerators(QAction* action);

} // namespace platform
