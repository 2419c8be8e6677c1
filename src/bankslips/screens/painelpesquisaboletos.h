#pragma once
// The slip manager's page "Pesquisa": the filters by person and bank,
// dates, documents, situation and kinds, remittance, values and e-mail,
// with their pickers, the names shown beside the codes and the three code
// lists with their custom selection. It fills the search's FiltroBoletos.
#include "bankslips/record/filtroboletos.h"

#include <QList>
#include <QPair>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lavrix::bankslips {

class PainelPesquisaBoletos : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaBoletos(QWidget* parent);

    FiltroBoletos filtro() const;
    // LimparFiltro's part: the person and bank codes with their names, the
    // due, issue, settlement and reading dates, "Boletos em atraso", the
    // id, document and nosso número, the three lists and the values.
    void limpaFiltro();
    // "Limpar": every name and every enabled filter control, the e-mail and
    // remittance choices back to "Todos" and the three list filters
    // emptied; a list a custom selection disabled stays disabled.
    void limpaTudo();
    void defineIdBoleto(int boleto);
    void carregaGrupos(const QList<QPair<QString, QString>>& grupos);
    // Reduces "ID Boleto" to its digits.
    void normalizaIdBoleto();

    QLineEdit* edtCliente;
    QToolButton* btnCliente;
    QLabel* lblNomeCliente;
    QLineEdit* edtContaIdent;
    QToolButton* btnContaIdent;
    QLabel* lblNomeContaIdent;
    QLineEdit* edtBanco;
    QToolButton* btnBanco;
    QLabel* lblNomeBanco;
    QComboBox* cbGrupo;
    QToolButton* btnLimparGrupo;

    QLineEdit* edtVencimentoDe;
    QLineEdit* edtVencimentoAte;
    QLineEdit* edtEmissaoDe;
    QLineEdit* edtEmissaoAte;
    QLineEdit* edtBaixaDe;
    QLineEdit* edtBaixaAte;
    QLineEdit* edtLeituraDe;
    QLineEdit* edtLeituraAte;
    QLineEdit* edtCancelamentoDe;
    QLineEdit* edtCancelamentoAte;
    QLineEdit* edtRemessaDe;
    QLineEdit* edtRemessaAte;

    QLineEdit* edtNumDoc;
    QLineEdit* edtNossoNumero;
    QLineEdit* edtIdBoleto;
    QLineEdit* edtNossoNumeroDig;
    QLineEdit* edtNumRemessa;
    QLineEdit* edtNomeRemessa;

    QComboBox* cbSituacao;
    QPushButton* btnSituacaoPersonalizada;
    QPushButton* btnLimparSituacao;
    QComboBox* cbTipoBoleto;
    QPushButton* btnTipoPersonalizada;
    QPushButton* btnLimparTipo;
    QComboBox* cbTipoBaixa;
    QPushButton* btnBaixaPersonalizada;
    QPushButton* btnLimparBaixa;
    QRadioButton* rbRemessaTodos;
    QRadioButton* rbSemRemessa;
    QRadioButton* rbComRemessa;

    QLineEdit* edtValor;
    QLineEdit* edtJuros;
    QLineEdit* edtMulta;
    QLineEdit* edtAbatimento;
    QLineEdit* edtDesconto;
    QLineEdit* edtLiquido;
    QRadioButton* rbNaoEnviados;
    QRadioButton* rbEnviados;
    QRadioButton* rbEmailTodos;
    QCheckBox* chkEmAtraso;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One of the three code lists: its combo, its chosen codes.
    struct ListaCodigos {
        QComboBox* lista = nullptr;
        QString codigos;
    };
    QGroupBox* montaPessoas();
    QGroupBox* montaDatas();
    QGroupBox* montaDocumentos();
    QGroupBox* montaSituacoes();
    QGroupBox* montaValores();
    void ligaLista(ListaCodigos& l, QPushButton* personalizada, QPushButton* limpar);
    void limpaLista(ListaCodigos& l);
    void mostraNomeCliente();
    void mostraNomeContaIdent();
    void mostraNomeBanco();
    void escolheContaIdent();

    ListaCodigos m_situacoes;
    ListaCodigos m_tipos;
    ListaCodigos m_baixas;
    QList<QPair<QLineEdit*, QLineEdit*>> m_periodos;
    QList<QLineEdit*> m_valores;
};

} // namespace lavrix::bankslips
