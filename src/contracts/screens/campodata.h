#pragma once
// A date editor that may stay empty (a null date), typed as dd/mm/aaaa.
#include <QDate>
#include <QLineEdit>

namespace lavrix::contracts {

class CampoData : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoData(QWidget* parent = nullptr);
    // Invalid when empty or not a date.
    QDate date() const;
    void setDate(const QDate& d);
    bool vazio() const;
};

} // namespace lavrix::contracts
