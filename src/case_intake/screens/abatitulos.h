#pragma once
// The "Títulos" tab of the folder screen: the folder's collection titles in
// a grid ("Fatura", "Valor", "Valor atualizado", "Vencimento") and, for the
// current one, the sub-tabs "Fatura" (the imported data read-only, the
// filing decision with the outcome of a filed title, the return situation
// the creditor reported) and "Endereços" (consumer unit and delivery
// address). Choosing a filing decision or an outcome starts an edit;
// "Gravar" stores it, marks the title for export and gives the decision to
// the debtor's other titles of the folder; "Cancelar" drops it. Loaded each
// time the tab becomes the active page.
#include "case_intake/record/titulocobranca.h"

#include <QObject>
#include <QString>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QWidget;

namespace lavrix::folders {
class ContextoPasta;
}

namespace lavrix::case_intake {

class AbaTitulos : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kLegenda = "Títulos";

    AbaTitulos(folders::ContextoPasta& tela, QObject* parent = nullptr);

    // The tab's branch of the active-tab loader: the folder's titles read again.
    bool carrega(const QString& pasta);
    bool emEdicao() const { return m_editando; }
    const std::vector<TituloCobranca>& titulos() const { return m_titulos; }
    int linhaAtual() const { return m_atual; }

    void btnGravarClick();
    void btnCancelarClick();
    void btnLimpaSituacaoClick();

private:
    void monta(QWidget* pagina);
    QWidget* montaFatura(QWidget* pai);
    QWidget* montaRetorno(QWidget* pai);
    QWidget* montaEnderecos(QWidget* pai);
    void mostraTitulo(int linha);
    void mostraEnderecos(const TituloCobranca& t);
    void aplicaPaineis();
    void aplicaRetorno(const QString& codigo);
    void iniciaEdicao();
    void encerraEdicao();

    folders::ContextoPasta& m_tela;
    QString m_pasta;
    std::vector<TituloCobranca> m_titulos;
    int m_atual = -1;
    bool m_editando = false;
    bool m_mostrando = false;

    QTableWidget* grdTitulos = nullptr;
    QTabWidget* pgcTitulos = nullptr;
    QComboBox* cbxAjuizamento = nullptr;
    QWidget* pnlAjuizado = nullptr;
    QComboBox* cbxSituacaoAjuizamento = nullptr;
    QLineEdit* edtSituacaoAjuizamento = nullptr;
    QPushButton* btnLimpaSituacao = nullptr;
    QGroupBox* pnlRetorno = nullptr;
    QLineEdit* edtTipoBaixa = nullptr;
    QComboBox* cbxTipoBaixa = nullptr;
    QLabel* lblDatTipoBaixa = nullptr;
    QLineEdit* edtDatTipoBaixa = nullptr;
    QList<QWidget*> m_arrecadacao;
    QList<QWidget*> m_motivo;
    QLineEdit* edtMotivo = nullptr;
    QComboBox* cbxMotivo = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnGravar = nullptr;
    QList<QLineEdit*> m_camposFatura;
    QList<QLineEdit*> m_camposEnderecos;
};

} // namespace lavrix::case_intake
