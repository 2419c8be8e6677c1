/*
 * Collects the search criteria for invoices and turns them into one FiltroNotaF; it runs no search
 * itself. The constructor builds the widgets with their fixed choices, and preencheListas then
 * loads the lists that come from the database and the caller. The owner may show the two optional
 * lines, preset a unit or a number, and finally call filtro, which reads the widgets afresh each
 * time. In the choice lists index -1 stands for no selection, and both the clear buttons and
 * filtro rely on that. SpeedButton3 gets no handler here, so starting the search is left to the
 * owner.
 */
#include "invoices/screens/painelpesquisanotaf.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace lavrix::invoices {

using ::lavrix::text::s;

namespace {

QLineEdit* textoPesquisaNotaF(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(s(nome));
    return e;
}

QComboBox* listaPesquisaNotaF(QWidget* pai, const char* nome, const QStringList& itens = {})
{
    auto* c = new QComboBox(pai);
    c->setObjectName(s(nome));
    c->addItems(itens);
    return c;
}

// A choice with its small clear button beside it.
QWidget* comLimpezaNotaF(QWidget* pai, QComboBox* lista, const char* nomeBotao)
{
    // The layout makes the list a child of this wrapper, so the wrapper, not the list, goes into
    // the grid. The button sets index -1, which filtro takes as no choice for the group, the
    // development and the municipality.
    auto* w = new QWidget(pai);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lista, 1);
    auto* b = new QToolButton(w);
    b->setObjectName(s(nomeBotao));
    b->setText(s("X"));
    b->setToolTip(s("Limpar"));
    h->addWidget(b);
    ui::conecta(b, &QToolButton::clicked, lista, [lista] { lista->setCurrentIndex(-1); });
    return w;
}

} // namespace

PainelPesquisaNotaF::PainelPesquisaNotaF(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tbsPesquisa"));
    auto* g = new QGridLayout(this);
    int linha = 0;
    auto rotulo = [this, g](const QString& texto, int l, int c) { g->addWidget(new QLabel(texto, this), l, c); };

    edtCliente = textoPesquisaNotaF(this, "edtCliente");
    rotulo(s("Cliente"), linha, 0);
    g->addWidget(edtCliente, linha, 1);
    edtProc = textoPesquisaNotaF(this, "edtProc");
    rotulo(s("Número"), linha, 2);
    g->addWidget(edtProc, linha, 3);
    ++linha;
    cbGrupoFinanceiro = listaPesquisaNotaF(this, "cbGrupoFinanceiro");
    rotulo(s("Grupo Financeiro"), linha, 0);
    g->addWidget(comLimpezaNotaF(this, cbGrupoFinanceiro, "btnLimpaGrupo"), linha, 1);
    cbEmpreendimento = listaPesquisaNotaF(this, "cbEmpreendimento");
    m_rotuloEmpreendimento = new QLabel(s("Empreendimento"), this);
    m_rotuloEmpreendimento->setObjectName(s("lblEmpreendimento"));
    g->addWidget(m_rotuloEmpreendimento, linha, 2);
    g->addWidget(comLimpezaNotaF(this, cbEmpreendimento, "btnLimpaEmpreendimento"), linha, 3);
    ++linha;
    edtObs = textoPesquisaNotaF(this, "edtObs");
    rotulo(s("Observação que contenha"), linha, 0);
    g->addWidget(edtObs, linha, 1);
    edtNossoNumero = textoPesquisaNotaF(this, "edtNossoNumero");
    rotulo(s("Nosso Número"), linha, 2);
    g->addWidget(edtNossoNumero, linha, 3);
    ++linha;
    udata = new QCheckBox(s("Usar Datas"), this);
    udata->setObjectName(s("udata"));
    g->addWidget(udata, linha, 0);
    auto* datas = new QHBoxLayout;
    dtInicio = new QDateEdit(this);
    dtInicio->setObjectName(s("dtInicio"));
    dtInicio->setCalendarPopup(true);
    dtFim = new QDateEdit(this);
    dtFim->setObjectName(s("dtFim"));
    dtFim->setCalendarPopup(true);
    datas->addWidget(new QLabel(s("Início"), this));
    datas->addWidget(dtInicio);
    datas->addWidget(new QLabel(s("Fim"), this));
    datas->addWidget(dtFim);
    g->addLayout(datas, linha, 1);
    edtCodigoPasta = textoPesquisaNotaF(this, "edtCodigoPasta");
    rotulo(s("Codigo Pasta"), linha, 2);
    g->addWidget(edtCodigoPasta, linha, 3);
    ++linha;
    cbUnidade = listaPesquisaNotaF(this, "cbUnidade");
    // Being editable, this list accepts a unit that is not among its items, and setCurrentText can
    // write one as well. For that reason filtro reads its text and not its index.
    cbUnidade->setEditable(true);
    rotulo(s("Unidade"), linha, 0);
    g->addWidget(comLimpezaNotaF(this, cbUnidade, "btnLimpaUnidade"), linha, 1);
    cbPrefeitura = listaPesquisaNotaF(this, "cbPrefeitura");
    rotulo(s("Prefeitura :"), linha, 2);
    g->addWidget(comLimpezaNotaF(this, cbPrefeitura, "btnLimpaPrefeitura"), linha, 3);
    ++linha;
    edtNFSe = textoPesquisaNotaF(this, "edtNFSe");
    rotulo(s("Número NFS-e"), linha, 0);
    g->addWidget(edtNFSe, linha, 1);
    edtNFSeSubst = textoPesquisaNotaF(this, "edtNFSeSubst");
    rotulo(s("Nº NFS-e Substituída"), linha, 2);
    g->addWidget(edtNFSeSubst, linha, 3);
    ++linha;
    edtLote = textoPesquisaNotaF(this, "edtLote");
    rotulo(s("Número Lote"), linha, 0);
    g->addWidget(edtLote, linha, 1);
    edtConfLote = textoPesquisaNotaF(this, "edtConfLote");
    rotulo(s("Número Conf. Lote"), linha, 2);
    g->addWidget(edtConfLote, linha, 3);
    ++linha;
    // filtro casts the index straight to TipoFiltroNotaF, so the order of these texts must match
    // that enum: "RPS já enviados" is index 3 and becomes TipoFiltroNotaF(3). Inserting a text in
    // the middle shifts the meaning of those after it. The same bond ties rgOrdem to OrdemNotaF
    // and cbNotazz to OpcaoGatewayNotaF.
    cbTipoFiltro = listaPesquisaNotaF(this, "cbTipoFiltro",
                                      {s("Todas"), s("NFS-e já geradas"), s("NFS-e não geradas"), s("RPS já enviados"),
                                       s("RPS não enviados"), s("Homologação"), s("Canceladas"),
                                       s("Erro de processamento"), s("Importadas")});
    rotulo(s("Tipo de Filtro "), linha, 0);
    g->addWidget(cbTipoFiltro, linha, 1);
    rgOrdem = listaPesquisaNotaF(this, "rgOrdem", {s("Número Reg"), s("Cliente"), s("Data"), s("Número NFS-e")});
    rotulo(s("Listar por:"), linha, 2);
    g->addWidget(rgOrdem, linha, 3);
    ++linha;
    chkNotazz = new QCheckBox(s("Integração com Notazz "), this);
    chkNotazz->setObjectName(s("chkNotazz"));
    g->addWidget(chkNotazz, linha, 0);
    cbNotazz = listaPesquisaNotaF(this, "cbNotazz",
                                  {s("Todas"), s("Não enviadas para Notazz"), s("Enviadas para Notazz"),
                                   s("NFS-e já geradas"), s("NFS-e não geradas"), s("Canceladas"), s("Homologação"),
                                   s("Erro de envio")});
    g->addWidget(cbNotazz, linha, 1);
    chkSemTomador = new QCheckBox(s("Sem tomador ( SP )"), this);
    chkSemTomador->setObjectName(s("chkSemTomador"));
    g->addWidget(chkSemTomador, linha, 2);
    chkGridSimplificado = new QCheckBox(s("Grid simplificado"), this);
    chkGridSimplificado->setObjectName(s("chkGridSimplificado"));
    g->addWidget(chkGridSimplificado, linha, 3);
    ++linha;
    // This line and the status line below each have a container widget, so a single setVisible
    // hides caption and field together and filtro can ask whether the line is in use.
    m_linhaConta = new QWidget(this);
    {
        auto* h = new QHBoxLayout(m_linhaConta);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(s("Conta Cliente"), m_linhaConta));
        edtContaCliente = textoPesquisaNotaF(m_linhaConta, "edtContaCliente");
        h->addWidget(edtContaCliente, 1);
    }
    g->addWidget(m_linhaConta, linha, 0, 1, 2);
    m_linhaStatus = new QWidget(this);
    {
        auto* h = new QHBoxLayout(m_linhaStatus);
        h->setContentsMargins(0, 0, 0, 0);
        chkStatusCpr = new QCheckBox(s("Filtrar por status no CPR"), m_linhaStatus);
        chkStatusCpr->setObjectName(s("chkStatusCpr"));
        h->addWidget(chkStatusCpr);
        h->addWidget(new QLabel(s("Status :"), m_linhaStatus));
        cbStatusCpr = listaPesquisaNotaF(m_linhaStatus, "cbStatusCpr",
                                         {s("Aguard. Departamento"), s("Aguard. Financeiro"), s("Aguard. Cliente"),
                                          s("Aguard. Pagamento"), s("Pago"), s("Cancelado"), s("Não Aprovado"),
                                          s("Em aberto"), s("Todos")});
        cbStatusCpr->setCurrentIndex(8);
        h->addWidget(cbStatusCpr, 1);
    }
    g->addWidget(m_linhaStatus, linha, 2, 1, 2);
    ++linha;
    auto* botoes = new QHBoxLayout;
    SpeedButton3 = new QPushButton(s("&Procurar"), this);
    SpeedButton3->setObjectName(s("SpeedButton3"));
    btnLimpar = new QPushButton(s("Limpar"), this);
    btnLimpar->setObjectName(s("btnLimpar"));
    botoes->addWidget(SpeedButton3);
    botoes->addWidget(btnLimpar);
    botoes->addStretch(1);
    g->addLayout(botoes, linha, 0, 1, 4);
    // The empty row below the buttons takes the spare height and keeps the fields together at the
    // top.
    g->setRowStretch(linha + 1, 1);

    m_linhaConta->setVisible(false);
    m_linhaStatus->setVisible(false);
    cbNotazz->setEnabled(false);
    ui::conecta(udata, &QCheckBox::toggled, this, [this] { usarDatasMudou(); });
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { limpar(); });
    // Ticking starts the list at "Todas"; unticking leaves it blank at -1, which filtro turns back
    // into 0.
    ui::conecta(chkNotazz, &QCheckBox::toggled, this, [this](bool marcado) {
        cbNotazz->setEnabled(marcado);
        cbNotazz->setCurrentIndex(marcado ? 0 : -1);
    });
    // No toggled signal has been sent yet, so this call is what disables the two dates at the
    // start.
    usarDatasMudou();
}

// Clears and refills the lists, which drops whatever was selected in them, the unit's text
// included. It therefore has to run before defineUnidade, or the preset unit is lost.
void PainelPesquisaNotaF::preencheListas(db::Database& db, const QList<PrefeituraNotaF>& prefeituras)
{
    const auto enche = [](QComboBox* c, const QList<OpcaoListaNotaF>& opcoes) {
        c->clear();
        for (const OpcaoListaNotaF& o : opcoes) c->addItem(o.nome, o.codigo);
        // Qt selects the first item added to an empty list, so without this reset a fresh list
        // would already filter by its first entry.
        c->setCurrentIndex(-1);
    };
    const ListasPesquisaNotaF listas = LeListasPesquisaNotaF(db);
    enche(cbGrupoFinanceiro, listas.gruposFinanceiros);
    enche(cbEmpreendimento, listas.empreendimentos);
    enche(cbUnidade, listas.unidades);
    // The list shows just the names; filtro uses the selected index to fetch the whole record from
    // this copy. Copy and list must keep the same order and be replaced together.
    m_prefeituras = prefeituras;
    cbPrefeitura->clear();
    for (const PrefeituraNotaF& p : prefeituras) cbPrefeitura->addItem(p.nome);
    cbPrefeitura->setCurrentIndex(-1);
}

void PainelPesquisaNotaF::defineRotuloEmpreendimento(const QString& rotulo) { m_rotuloEmpreendimento->setText(rotulo); }

void PainelPesquisaNotaF::defineStatusCprVisivel(bool visivel) { m_linhaStatus->setVisible(visivel); }

void PainelPesquisaNotaF::defineContaClienteVisivel(bool visivel) { m_linhaConta->setVisible(visivel); }

// With todas false the list is disabled, yet filtro still reads its text, so a unit set here takes
// part in the search. An empty unidade leaves the present text alone.
void PainelPesquisaNotaF::defineUnidade(bool todas, const QString& unidade)
{
    cbUnidade->setEnabled(todas);
    if (!unidade.isEmpty()) cbUnidade->setCurrentText(unidade);
}

FiltroNotaF PainelPesquisaNotaF::filtro(bool usaNFSePorUnidade) const
{
    FiltroNotaF f;
    f.cliente = edtCliente->text();
    if (cbGrupoFinanceiro->currentIndex() >= 0) f.grupoFinanceiro = cbGrupoFinanceiro->currentData().toInt();
    if (cbEmpreendimento->currentIndex() >= 0) f.empreendimento = cbEmpreendimento->currentData().toInt();
    // isVisibleTo tells whether the line would show if the panel were shown, so the answer holds
    // even while another tab is in front, where isVisible would be false. A hidden line adds
    // nothing to the filter.
    if (m_linhaConta->isVisibleTo(this)) f.contaCliente = edtContaCliente->text();
    f.observacao = edtObs->text();
    f.semTomador = chkSemTomador->isChecked();
    f.numero = edtProc->text();
    f.nossoNumero = edtNossoNumero->text();
    f.usarDatas = udata->isChecked();
    // The dates are copied even with udata unticked; usarDatas tells whether they count.
    f.inicio = dtInicio->date();
    f.fim = dtFim->date();
    f.unidade = cbUnidade->currentText();
    f.codigoPasta = edtCodigoPasta->text();
    f.statusCpr = m_linhaStatus->isVisibleTo(this) && chkStatusCpr->isChecked();
    // A choice past kSituacaoCprEmAberto, or none at all, leaves situacaoCpr as FiltroNotaF
    // initialises it.
    if (cbStatusCpr->currentIndex() >= 0 && cbStatusCpr->currentIndex() <= kSituacaoCprEmAberto)
        f.situacaoCpr = cbStatusCpr->currentIndex();
    // The upper bound keeps the index inside m_prefeituras; with nothing selected, prefeitura
    // keeps its initial value.
    if (const int i = cbPrefeitura->currentIndex(); i >= 0 && i < m_prefeituras.size()) f.prefeitura = m_prefeituras[i];
    f.usaNFSePorUnidade = usaNFSePorUnidade;
    f.numeroNFSe = edtNFSe->text();
    f.numeroNFSeSubstituida = edtNFSeSubst->text();
    f.numeroLote = edtLote->text();
    f.numeroConfLote = edtConfLote->text();
    // An unselected list gives -1, which max raises to 0, the first choice. This matters most for
    // cbNotazz, which is at -1 after its check box is unticked.
    f.tipo = TipoFiltroNotaF(std::max(0, cbTipoFiltro->currentIndex()));
    f.integracaoGateway = chkNotazz->isChecked();
    f.gateway = OpcaoGatewayNotaF(std::max(0, cbNotazz->currentIndex()));
    f.ordem = OrdemNotaF(std::max(0, rgOrdem->currentIndex()));
    return f;
}

// Unticking the dates keeps a date range from hiding the wanted number. The other criteria stay as
// they are, and the search is not started.
void PainelPesquisaNotaF::defineNumero(const QString& numero)
{
    udata->setChecked(false);
    edtProc->setText(numero);
}

void PainelPesquisaNotaF::limpar()
{
    // The search also finds the inner line edits that Qt creates inside the editable unit list and
    // the date edits. Those are skipped by their parent, since the lists are reset below and the
    // dates belong to usarDatasMudou.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parent()) && !qobject_cast<QDateEdit*>(e->parent())) e->clear();
    // Unticking chkNotazz fires its handler, which disables and blanks cbNotazz; that is why the
    // list is not reset by name here. The optional lines are cleared as well, even when hidden.
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setChecked(false);
    for (QComboBox* c : {cbGrupoFinanceiro, cbEmpreendimento, cbUnidade, cbPrefeitura}) c->setCurrentIndex(-1);
    cbUnidade->setCurrentText(QString());
    cbTipoFiltro->setCurrentIndex(0);
    rgOrdem->setCurrentIndex(0);
    cbStatusCpr->setCurrentIndex(8);
    usarDatasMudou();
}

// Each time the box is ticked both dates go back to today, so a range chosen earlier is not kept.
// Unticking only disables them and leaves their values.
void PainelPesquisaNotaF::usarDatasMudou()
{
    const bool ligado = udata->isChecked();
    dtInicio->setEnabled(ligado);
    dtFim->setEnabled(ligado);
    if (ligado) {
        dtInicio->setDate(QDate::currentDate());
        dtFim->setDate(QDate::currentDate());
    }
}

} // namespace lavrix::invoices
