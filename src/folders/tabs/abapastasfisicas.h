#pragma once
// The "Pastas Físicas" tab of the folder screen: the paper volumes of the
// folder (rows of rirod_pasta_fisica, code and volume unique per folder) on
// the sub-tab "Pastas Físicas", with the label printing of one volume or of
// the folders selected in the result tree, and the loans of the current
// volume on the sub-tab "Controle" (Rirod_pasta_fisica_emp), whose save
// keeps the folder's lent flag (pastasfisicas.h).
//
// The labels are the case-folder report TRel_Proc, opened by name in its
// label mode: "etiqueta(<ident>;<S|N>)" for one physical folder and
// "etiquetaSelecao(<S|N>;<quoted folder codes joined by ",">)" for the
// selection, S|N being "Exibir volume da pasta (Etiqueta)".
#include "platform/dataset/recordset.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

class ContextoPasta;

class AbaPastasFisicas : public QObject {
    Q_OBJECT
public:
    // Puts its controls on the screen's "Pastas Físicas" page and registers
    // its loader branch and edit state.
    explicit AbaPastasFisicas(ContextoPasta& tela, QObject* parent = nullptr);

    db::RecordSet& pastasFisicas() { return m_pf; }
    db::RecordSet& emprestimos() { return m_emp; }
    // The folder codes selected in the screen's result tree (the screen
    // installs it); none selected without it.
    std::function<QStringList()> pastasSelecionadas;

    bool carrega(const QString& pasta);

    // "Pastas Físicas" sub-tab.
    void btnInserirPFClick();
    void btnGravarPFClick();
    void btnCancelarPFClick();
    void btnApagarPFClick();
    void btnImprimirPastaClick();
    void btnImprimirSelecaoClick();
    // "Controle" sub-tab.
    void btnInserirEmpClick();
    void btnGravarEmpClick();
    void btnCancelaEmpClick();
    void btnApagarEmpClick();

private:
    void monta(QWidget* pagina);
    QWidget* montaPastas(QWidget* pai);
    QWidget* montaControle(QWidget* pai);
    void abreEmprestimos();
    void estadoPastas();
    void estadoEmprestimos();
    void antesGravarPasta(db::RecordSet& ds);
    bool pastaCarregada();

    ContextoPasta& m_tela;
    db::RecordSet m_pf;
    db::RecordSet m_emp;
    db::RecordSet m_advogados;
    QString m_pasta;
    QString m_pessoaLembrada;

    QTabWidget* pgcPastaFisica = nullptr;
    ui_common::Grid* grdPastasFisicas = nullptr;
    ui_common::Grid* grdEmprestimos = nullptr;
    QLineEdit* edtCodigoPF = nullptr;
    QLineEdit* edtVolumePF = nullptr;
    QLabel* lblArqMorto = nullptr;
    QComboBox* cbxArqMorto = nullptr;
    QCheckBox* chkExibirVolume = nullptr;
    QPushButton* btnInserirPF = nullptr;
    QPushButton* btnGravarPF = nullptr;
    QPushButton* btnCancelarPF = nullptr;
    QPushButton* btnApagarPF = nullptr;
    QPushButton* btnImprimirPasta = nullptr;
    QPushButton* btnImprimirSelecao = nullptr;
    QComboBox* cbxPessoal = nullptr;
    QLineEdit* edtQtdVolumes = nullptr;
    QDateTimeEdit* edtRetirada = nullptr;
    QDateTimeEdit* edtDevolucao = nullptr;
    QCheckBox* chkTodasPastas = nullptr;
    QWidget* pnlEmprestimo = nullptr;
    QPushButton* btnInserirEmp = nullptr;
    QPushButton* btnGravarEmp = nullptr;
    QPushButton* btnCancelaEmp = nullptr;
    QPushButton* btnApagarEmp = nullptr;
};

} // namespace lavrix::folders
