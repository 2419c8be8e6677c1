#pragma once
// "Dados a serem gerados para CP/CR": the data of the payable/receivable or
// payment that pays the expenses selected on the expense payment screen,
// laid out by mode, transfer box and glosa, checked by "&Gerar" and written
// in one transaction.
#include "expenses/rules/dadosdebite.h"
#include "expenses/screens/teladadosdebite.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStringListModel;
class QToolButton;
class QWidget;

namespace lavrix::ui_common {
struct ControleObrigatorio;
}

namespace lavrix::expenses {

struct CamposDadosDebite;
struct DebiteAPagar;
struct LayoutDadosDebite;
enum class ValidacaoTipoLancamento;

class TFrmDados_Debite : public QDialog, public TelaDadosDebite {
    Q_OBJECT
public:
    explicit TFrmDados_Debite(QWidget* parent = nullptr);
    ~TFrmDados_Debite() override;

    void prcDefineDados(const InicioDadosDebite& inicio) override;
    // Closing keeps the state of "Reter impostos" for the user when shown.
    void done(int resultado) override;

    QLineEdit* edTipoDoc = nullptr;
    QLineEdit* edNumero = nullptr;
    QPushButton* btnNumerarGeral = nullptr;
    QPushButton* btnNumerarFatura = nullptr;
    QLineEdit* edTipoLan = nullptr;
    QToolButton* btnTipoLan = nullptr;
    QLineEdit* edCentro = nullptr;
    QToolButton* btnCentro = nullptr;
    QLineEdit* edTipoDocOr = nullptr;
    QLineEdit* edNumDocOr = nullptr;
    QLineEdit* edNotaFiscal = nullptr;
    QLabel* lblPortador = nullptr;
    QLineEdit* edPortador = nullptr;
    QToolButton* btnPortador = nullptr;
    QToolButton* SB_CadBanco = nullptr;
    QLabel* lblDestino = nullptr;
    QLineEdit* edDestino = nullptr;
    QToolButton* btnDestino = nullptr;
    QToolButton* SB_CadBancoDestino = nullptr;
    QLabel* lblData = nullptr;
    QLineEdit* edData = nullptr;
    QLineEdit* edCompetencia = nullptr;
    QPlainTextEdit* edObs = nullptr;
    QLabel* lblCliFor = nullptr;
    QLineEdit* edCliFor = nullptr;
    QToolButton* btnCliFor = nullptr;
    QComboBox* cbUnidade = nullptr;
    QPushButton* btnLimpaUnidade = nullptr;
    QCheckBox* chkUsarObs = nullptr;
    QCheckBox* chkCentrosOriginais = nullptr;
    QCheckBox* chkUnidadesOriginais = nullptr;
    QRadioButton* rbValorAdvogado = nullptr;
    QRadioButton* rbValorCliente = nullptr;
    QCheckBox* chkTransferencia = nullptr;
    QCheckBox* chkReter = nullptr;
    QPushButton* btnGerar = nullptr;
    QPushButton* btnEstornar = nullptr;
    QPushButton* btnCancela = nullptr;
    QPushButton* btnSair = nullptr;

private:
    QWidget* montaCampos();
    QWidget* montaOpcoes();
    void aplicaLayout();
    void mostraDestino(bool visivel);
    CamposDadosDebite campos() const;
    void gerarClick();
    // The editors the screen rules may have painted mandatory ("Pagto.Debite").
    QList<ui_common::ControleObrigatorio> controlesObrigatorios() const;
    void geraTransferencias(const CamposDadosDebite& f, const QList<DebiteAPagar>& debites, const QDate& data,
                            bool cobrados, const QString& observacao);
    void estornoClick();
    // Leaving the entry type or the carrier, and before the supplier/client
    // picker: the type checked, the caption by its kind.
    ValidacaoTipoLancamento validaTipoLancamento();
    void escolheCliFor();
    void escolheBanco(QLineEdit* campo, bool origem);
    void numeraClick(const char* contador);
    void cancelaClick();

    InicioDadosDebite m_inicio;
    PerfilDadosDebite m_perfil; // the installation's row, read when the dialog is given its data
    QList<QWidget*> m_origem;   // the source document fields, payment mode only
    QList<QWidget*> m_portador; // carrier controls
    QList<QWidget*> m_destino;  // destination controls
    QList<QWidget*> m_cliFor;   // supplier/client controls
    QString m_tipoLancamento;   // kind of the chosen entry type
    QStringListModel* m_unidadesDigitadas = nullptr; // the units offered while typing
    QFormLayout* m_formulario = nullptr;
    int m_linhaOrigem = 0, m_linhaPortador = 0, m_linhaDestino = 0, m_linhaCliFor = 0;
};

} // namespace lavrix::expenses
