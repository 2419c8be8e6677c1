#pragma once
// The "Opções" tab of the folder screen: the folder's hour budget (rows of
// Rirod_Pastas_Budget: hours planned per lawyer group and court instance,
// "Todas" for all, read by the time-sheet save), with its audit rows under
// "TBudPastas", and the button that opens the minimum-billing screen
// TfrmFatMinimoPastas on the folder ("inicia(<id_pasta>,<folder code>)").
#include "platform/dataset/recordset.h"

#include <QObject>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

class ContextoPasta;

// The store rule of a budget row being edited or inserted: the planned
// hours are required; with the settings row's Budget_Horas on, an empty
// group or instance becomes "Todas" and another stored row of the folder
// with the same group and instance refuses the row (looked up whatever the
// state of the folder record). False after its message.
bool VerificaBudget(db::RecordSet& ds);

// The folder's budget rows, deleted with the folder.
void ApagaBudgetPasta(db::Database& db, const QString& pasta);

class AbaOpcoes : public QObject {
    Q_OBJECT
public:
    explicit AbaOpcoes(ContextoPasta& tela, QObject* parent = nullptr);

    db::RecordSet& budget() { return m_bud; }
    bool carrega(const QString& pasta);

    void btnInserirBudgetClick();
    void btnGravarBudgetClick();
    void btnCancelarBudgetClick();
    void btnApagarBudgetClick();
    void btnFatMinimoClick();

private:
    void monta(QWidget* pagina);
    void estado();
    void audita(const QString& operacao, db::RecordSet& ds, db::Database* conexao = nullptr);

    ContextoPasta& m_tela;
    db::RecordSet m_bud;
    db::RecordSet m_grupos;
    db::RecordSet m_instancias;
    QString m_pasta;
    bool m_permiteAlterar = true;
    bool m_inserindo = false;

    ui_common::Grid* grdBudget = nullptr;
    QComboBox* cbxGrupo = nullptr;
    QLabel* lblInstancia = nullptr;
    QComboBox* cbxInstancia = nullptr;
    QPushButton* btnInserirBudget = nullptr;
    QPushButton* btnGravarBudget = nullptr;
    QPushButton* btnCancelarBudget = nullptr;
    QPushButton* btnApagarBudget = nullptr;
    QPushButton* btnFatMinimo = nullptr;
};

} // namespace lavrix::folders
