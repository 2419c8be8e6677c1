#pragma once
// The "Dados" tab of the expense screen (standard layout): the record's
// fields bound to the screen's record set, the screen's own drop-down lists
// (lawyers, type, requester, sector, unit, state, city) narrowed while open,
// the pickers and clear buttons beside the fields, the client-abroad notice,
// the "Não Cobrar" box and the "Aguardando Documento" choice.
#include "expenses/rules/listasdebite.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::expenses {

struct LayoutTelaDebite;

// What the lists read when they drop down (the screen fills it).
struct ContextoListasDebite {
    QString instalacao;
    bool inserindo = false;
    bool setorCustoInativo = false;
    std::optional<QStringList> advogadosPermitidos;
    std::optional<QStringList> setoresPermitidos;
    std::optional<QStringList> tiposContrato; // UsarFiltroDebitesPorContrato: the governing contract's types
};

class PainelDadosDebite : public QWidget {
    Q_OBJECT
public:
    PainelDadosDebite(db::RecordSet* registro, QWidget* parent = nullptr);

    void aplicaLayout(const LayoutTelaDebite& l);
    void preencheSetores(const QList<SetorDebite>& setores);
    void preencheAdvogados(const QList<AdvogadoDebite>& advogados);
    void preencheTipos(const QList<TipoDebite>& tipos);
    void preencheUnidades(const QList<QPair<QString, QString>>& unidades);
    void preencheCidades(const QStringList& ufs, const QList<CidadeDebite>& cidades);
    void preencheSolicitantes(const QList<SolicitanteDebite>& contatos);
    // Asked each time a narrowed list drops down.
    void defineContextoListas(std::function<ContextoListasDebite()> contexto) { m_contexto = std::move(contexto); }
    // The folder field and its picker, free or locked.
    void liberaPasta(bool livre);
    // Sets the box without its reaction (the record-panel refresh).
    void mostraNaoCobrar(bool marcado);
    // The currency field and its label (MultiplasMoedas) and its list.
    void mostraMoeda(bool visivel, const QStringList& moedas);
    // The "Aguardando Documento" choice without its reaction: visible or
    // not, "Sim", "Não" or none.
    void mostraAguardando(bool visivel, std::optional<bool> sim);
    std::optional<bool> aguardando() const;
    const TipoDebite* tipo(const QString& codigo) const;

    QLineEdit* edtData = nullptr;
    QComboBox* cbTipo = nullptr;
    ui_common::ListaRestrita* cbAdvogado = nullptr;
    QToolButton* btnLimpaAdvogado = nullptr;
    ui_common::ListaRestrita* cbAdvServ = nullptr;
    QToolButton* btnLimpaAdvServ = nullptr;
    QLineEdit* edtCliente = nullptr;
    QToolButton* spCliente = nullptr;
    QLineEdit* edtPasta = nullptr;
    QToolButton* spPasta = nullptr;
    QLineEdit* edtConta = nullptr;
    QToolButton* spConta = nullptr;
    QToolButton* btnLimpaConta = nullptr;
    ui_common::ListaRestrita* cbTipoDeb = nullptr;
    ui_common::ListaRestrita* cbSolicitante = nullptr;
    QToolButton* btnLimpaSolicitante = nullptr;
    ui_common::ListaRestrita* cbSetor = nullptr;
    ui_common::ListaRestrita* cbUnidade = nullptr;
    QToolButton* btnLimpaUnidade = nullptr;
    QComboBox* cbUF = nullptr;
    QToolButton* btnLimpaUF = nullptr;
    ui_common::ListaRestrita* cbCidade = nullptr;
    QToolButton* btnLimpaCidade = nullptr;
    QLineEdit* edtQuantidade = nullptr;
    QLineEdit* edtValorUnitAdv = nullptr;
    QLineEdit* edtValorUnitCli = nullptr;
    QComboBox* cbMoeda = nullptr;
    QLabel* lblMoeda = nullptr;
    QPlainTextEdit* memObs = nullptr;
    QToolButton* btnLimpaDescricao = nullptr;
    QToolButton* btnDescricaoCompleta = nullptr;
    QCheckBox* chkNaoCobrar = nullptr;
    QWidget* rdgAguarDocumento = nullptr;
    QRadioButton* rbAguardSim = nullptr;
    QRadioButton* rbAguardNao = nullptr;
    QLabel* lblAviso = nullptr;
    QLabel* lblAdvogado = nullptr;
    QLabel* lblAdvServ = nullptr;
    QLabel* lblCliente = nullptr;
    QLabel* lblCliExt = nullptr;      // the record's client name
    QLabel* lblNomeCliente = nullptr; // the name of the typed client code
    QString ultimoClienteNome;        // the code lblNomeCliente was looked up for
    QLabel* lblConta = nullptr;
    QLabel* lblTipoDeb = nullptr;
    QLabel* lblValorCli = nullptr;

signals:
    // The user (or the screen) changed the box; not sent by mostraNaoCobrar.
    void naoCobrarMudou(bool marcado);
    // The user chose "Sim" or "Não"; not sent by mostraAguardando.
    void aguardandoEscolhido();
    void pastaDigitada();
    void clienteSaiu();
    void advogadoSaiu();
    void advServSaiu();
    void contaSaiu();
    void obsEntrou();
    void tipoEscolhido();
    void quantidadeSaiu();
    void valorAdvDigitado(const QString& texto);
    void valorAdvSaiu();
    void valorCliSaiu();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ContextoListasDebite contexto() const;

    db::RecordSet* m_registro = nullptr;
    bool m_suspendeNaoCobrar = false;
    bool m_suspendeAguardando = false;
    QList<AdvogadoDebite> m_advogados;
    QList<SetorDebite> m_setores;
    QList<TipoDebite> m_tipos;
    QList<CidadeDebite> m_cidades;
    QList<SolicitanteDebite> m_solicitantes;
    std::function<ContextoListasDebite()> m_contexto;
};

} // namespace lavrix::expenses
