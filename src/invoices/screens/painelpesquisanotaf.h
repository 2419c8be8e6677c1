#pragma once
// The tab "Pesquisa" of the invoice register: every search filter, "Limpar",
// "Usar Datas" and the small clear buttons; answers the filters as one
// FiltroNotaF.
#include "invoices/data/pesquisanotaf.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::invoices {

class PainelPesquisaNotaF : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaNotaF(QWidget* parent = nullptr);

    // The lists: financial groups, ventures, units, city halls.
    void preencheListas(db::Database& db, const QList<PrefeituraNotaF>& prefeituras);
    // The receivable-status filter (shown for one installation) and the
    // client-account search (shown with its import).
    void defineStatusCprVisivel(bool visivel);
    void defineContaClienteVisivel(bool visivel);
    // The search unit: changeable only for users of every unit.
    void defineUnidade(bool todas, const QString& unidade);
    // The caption of "Empreendimento" (an installation calls it otherwise).
    void defineRotuloEmpreendimento(const QString& rotulo);

    FiltroNotaF filtro(bool usaNFSePorUnidade) const;
    // The open-on-one-invoice entry: dates off, the number typed.
    void defineNumero(const QString& numero);
    void limpar();
    void usarDatasMudou();

    QLineEdit* edtCliente = nullptr;
    QComboBox* cbGrupoFinanceiro = nullptr;
    QComboBox* cbEmpreendimento = nullptr;
    QLineEdit* edtContaCliente = nullptr;
    QLineEdit* edtObs = nullptr;
    QCheckBox* chkSemTomador = nullptr;
    QLineEdit* edtProc = nullptr;
    QLineEdit* edtNossoNumero = nullptr;
    QCheckBox* udata = nullptr;
    QDateEdit* dtInicio = nullptr;
    QDateEdit* dtFim = nullptr;
    QComboBox* cbUnidade = nullptr;
    QLineEdit* edtCodigoPasta = nullptr;
    QCheckBox* chkStatusCpr = nullptr;
    QComboBox* cbStatusCpr = nullptr;
    QComboBox* cbPrefeitura = nullptr;
    QLineEdit* edtNFSe = nullptr;
    QLineEdit* edtNFSeSubst = nullptr;
    QLineEdit* edtLote = nullptr;
    QLineEdit* edtConfLote = nullptr;
    QComboBox* cbTipoFiltro = nullptr;
    QCheckBox* chkNotazz = nullptr;
    QComboBox* cbNotazz = nullptr;
    QComboBox* rgOrdem = nullptr;
    QCheckBox* chkGridSimplificado = nullptr;
    QPushButton* btnLimpar = nullptr;
    QPushButton* SpeedButton3 = nullptr;  // "&Procurar"

private:
    QList<PrefeituraNotaF> m_prefeituras;
    QWidget* m_linhaConta = nullptr;
    QWidget* m_linhaStatus = nullptr;
    QLabel* m_rotuloEmpreendimento = nullptr;
};

} // namespace lavrix::invoices
