#pragma once
// "Integração Disys": the files of the older document product and the
// document paths kept on contracts, folders and movements brought into the
// store, one button for each source, with a log of what became of each file.
#include "documents/rules/migracaoged.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace lavrix::documents {

class TFrm_Dyses final : public QDialog {
    Q_OBJECT

public:
    explicit TFrm_Dyses(QWidget* parent = nullptr);
    // The store of each file (tests put another in).
    void setGuarda(GuardaMigracaoGed guarda) { m_guarda = std::move(guarda); }

private:
    void executaMigracao(const std::function<QStringList(const core::Andamento&)>& migracao, bool limpaLog);

    QLineEdit* edtDiretorio = nullptr;
    QListWidget* lstArquivos = nullptr;
    GuardaMigracaoGed m_guarda;
};

} // namespace lavrix::documents
