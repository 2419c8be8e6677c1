/*
 * Builds the main data-entry form, binds its widgets to the screen's record set and turns their
 * events into signals, leaving the reactions to whoever listens. The lawyer, sector, type, city
 * and requester lists are kept as copies beside their combo boxes, and the filters set in the
 * constructor look rows up in those copies, so both must keep the same order. Limits that belong
 * to the screen come through the callback given to defineContextoListas. Two flags silence the
 * panel's signals while code, not the user, sets the box or the radios.
 */
#include "expenses/screens/paineldadosdebite.h"

#include "expenses/rules/estadoteladebite.h"
#include "expenses/screens/camposdebite.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/listarestrita.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

QLabel* rotuloDadosDebite(QWidget* pai, const char* nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(s(nome));
    return l;
}

QToolButton* botaoDadosDebite(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QToolButton(pai);
    b->setObjectName(s(nome));
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

// A field with its buttons on one row.
QHBoxLayout* linhaDadosDebite(QWidget* campo, std::initializer_list<QWidget*> botoes, int esticar = 1)
{
    // The layout has no parent yet; the caller has to add it to the form, which then takes it
    // over.
    auto* h = new QHBoxLayout;
    h->addWidget(campo, esticar);
    // The buttons get no stretch, so with the default esticar of 1 the field takes the spare width
    // of the row.
    for (QWidget* b : botoes) h->addWidget(b);
    return h;
}

} // namespace

PainelDadosDebite::PainelDadosDebite(db::RecordSet* registro, QWidget* parent) : QWidget(parent), m_registro(registro)
{
    setObjectName(s("tbsDados"));
    auto* f = new QFormLayout(this);
    edtData = dataDebite(this, "edtData", registro, "Data");
    f->addRow(s("Data"), edtData);
    cbTipo = new QComboBox(this);
    cbTipo->setObjectName(s("cbTipo"));
    cbTipo->addItem(s("Debite"), s("D"));
    cbTipo->addItem(s("Adiantamento"), s("A"));
    db::bindComboBox(cbTipo, registro, s("Tipo"));
    f->addRow(s("Tipo"), cbTipo);

    lblAdvogado = rotuloDadosDebite(this, "lblAdvogado", s("Advogado a creditar"));
    cbAdvogado = listaDadosDebite(this, "cbAdvogado", registro, "Advogado");
    btnLimpaAdvogado = botaoDadosDebite(this, "btnLimpaAdvogado", s("X"));
    f->addRow(lblAdvogado, linhaDadosDebite(cbAdvogado, {btnLimpaAdvogado}));
    lblAdvServ = rotuloDadosDebite(this, "lblAdvServ", s("Advogado  (se diferente do a creditar)"));
    cbAdvServ = listaDadosDebite(this, "cbAdvServ", registro, "AdvServ");
    btnLimpaAdvServ = botaoDadosDebite(this, "btnLimpaAdvServ", s("X"));
    f->addRow(lblAdvServ, linhaDadosDebite(cbAdvServ, {btnLimpaAdvServ}));

    lblCliente = rotuloDadosDebite(this, "lblCliente", s("Cliente"));
    edtCliente = campoDebite(this, "edtCliente", registro, "Cliente");
    spCliente = botaoDadosDebite(this, "spCliente", s("..."));
    lblCliExt = rotuloDadosDebite(this, "lblCliExt", QString());
    lblNomeCliente = rotuloDadosDebite(this, "lblNomeCliente", QString());
    // Stretch 0 here, because the two name labels added next, with stretch 1 each, should share
    // the spare width instead of the code field.
    auto* linhaCliente = linhaDadosDebite(edtCliente, {spCliente}, 0);
    linhaCliente->addWidget(lblCliExt, 1);
    linhaCliente->addWidget(lblNomeCliente, 1);
    f->addRow(lblCliente, linhaCliente);
    edtPasta = campoDebite(this, "edtPasta", registro, "Pasta");
    spPasta = botaoDadosDebite(this, "spPasta", s("..."));
    f->addRow(s("Pasta"), linhaDadosDebite(edtPasta, {spPasta}));
    lblConta = rotuloDadosDebite(this, "lblConta", s("Conta identificadora"));
    edtConta = campoDebite(this, "edtConta", registro, "PRConta");
    spConta = botaoDadosDebite(this, "spConta", s("..."));
    btnLimpaConta = botaoDadosDebite(this, "btnLimpaConta", s("X"));
    f->addRow(lblConta, linhaDadosDebite(edtConta, {spConta, btnLimpaConta}));
    lblTipoDeb = rotuloDadosDebite(this, "lblTipoDeb", s("Tipo de debite"));
    cbTipoDeb = listaDadosDebite(this, "cbTipoDeb", registro, "TipoDeb");
    f->addRow(lblTipoDeb, cbTipoDeb);
    // The object name differs from the member name here, as it does for cbUF (cbxUF) and cbCidade
    // (cbxComarca), so a lookup by object name must use the string.
    cbSolicitante = listaDadosDebite(this, "cbSolicitanteDados", registro, "Solicitante");
    btnLimpaSolicitante = botaoDadosDebite(this, "btnLimpaSolicitante", s("X"));
    f->addRow(s("Solicitante"), linhaDadosDebite(cbSolicitante, {btnLimpaSolicitante}));
    cbSetor = listaDadosDebite(this, "cbSetor", registro, "Setor");
    f->addRow(s("Setor"), cbSetor);
    cbUnidade = listaDadosDebite(this, "cbUnidade", registro, "Unidade");
    btnLimpaUnidade = botaoDadosDebite(this, "btnLimpaUnidade", s("X"));
    f->addRow(s("Unidade"), linhaDadosDebite(cbUnidade, {btnLimpaUnidade}));
    cbUF = new QComboBox(this);
    cbUF->setObjectName(s("cbxUF"));
    // Gives the combo box a row without a state, whose data is a null QVariant, before
    // preencheCidades supplies the real list.
    cbUF->addItem(QString(), QVariant());
    db::bindComboBox(cbUF, registro, s("UF"));
    btnLimpaUF = botaoDadosDebite(this, "btnLimpaUF", s("X"), s("Limpar UF"));
    cbCidade = listaDadosDebite(this, "cbxComarca", registro, "DBT_CPT_ID");
    cbCidade->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    btnLimpaCidade = botaoDadosDebite(this, "btnLimpaCidade", s("X"), s("Limpar UF"));
    auto* linhaLocal = linhaDadosDebite(cbUF, {btnLimpaUF}, 0);
    linhaLocal->addWidget(new QLabel(s("Comarca"), this));
    linhaLocal->addWidget(cbCidade, 1);
    linhaLocal->addWidget(btnLimpaCidade);
    f->addRow(s("UF"), linhaLocal);

    edtQuantidade = campoDebite(this, "edtQuantidade", registro, "Quantidade");
    f->addRow(s("Quantidade"), edtQuantidade);
    edtValorUnitAdv = campoDebite(this, "edtValorUnitAdv", registro, "ValorUnitario_Adv");
    f->addRow(s("Valor unitário"), edtValorUnitAdv);
    lblValorCli = rotuloDadosDebite(this, "lblValorCli", s("Valor unitário do cliente"));
    edtValorUnitCli = campoDebite(this, "edtValorUnitCli", registro, "ValorUnitarioCliente");
    f->addRow(lblValorCli, edtValorUnitCli);
    lblMoeda = rotuloDadosDebite(this, "lblMoeda", s("Moeda"));
    cbMoeda = new QComboBox(this);
    cbMoeda->setObjectName(s("cbMoeda"));
    db::bindComboBox(cbMoeda, registro, s("moeda"));
    f->addRow(lblMoeda, cbMoeda);
    memObs = new QPlainTextEdit(this);
    memObs->setObjectName(s("memObs"));
    db::bindMemo(memObs, registro, s("Obs"));
    btnLimpaDescricao = botaoDadosDebite(this, "btnLimpaDescricao", s("X"), s("Limpar descrição"));
    btnDescricaoCompleta = botaoDadosDebite(this, "btnDescricaoCompleta", s("..."), s("Exibe a descrição completa"));
    auto* botoesObs = new QVBoxLayout;
    botoesObs->addWidget(btnLimpaDescricao);
    botoesObs->addWidget(btnDescricaoCompleta);
    botoesObs->addStretch();
    auto* linhaObs = new QHBoxLayout;
    linhaObs->addWidget(memObs, 1);
    linhaObs->addLayout(botoesObs);
    f->addRow(s("Descrição"), linhaObs);
    lblAviso = rotuloDadosDebite(this, "lblAviso", QString());
    lblAviso->setStyleSheet(s("color: red; font-weight: bold"));
    f->addRow(QString(), lblAviso);
    chkNaoCobrar = new QCheckBox(s("Não Cobrar"), this);
    chkNaoCobrar->setObjectName(s("chkNaoCobrar"));
    // The radios get a container of their own: auto-exclusive radios exclude their siblings under
    // the same parent, and one setVisible on the container hides the caption and both choices
    // together.
    rdgAguarDocumento = new QWidget(this);
    rdgAguarDocumento->setObjectName(s("Rdg_Aguar_Documento"));
    auto* radios = new QHBoxLayout(rdgAguarDocumento);
    radios->setContentsMargins(12, 0, 0, 0);
    radios->addWidget(new QLabel(s("Aguardando Documento:"), rdgAguarDocumento));
    rbAguardSim = new QRadioButton(s("Sim"), rdgAguarDocumento);
    rbAguardSim->setObjectName(s("rbAguardSim"));
    rbAguardNao = new QRadioButton(s("Não"), rdgAguarDocumento);
    rbAguardNao->setObjectName(s("rbAguardNao"));
    radios->addWidget(rbAguardSim);
    radios->addWidget(rbAguardNao);
    auto* linhaMarcas = new QHBoxLayout;
    linhaMarcas->addWidget(chkNaoCobrar);
    linhaMarcas->addWidget(rdgAguarDocumento);
    linhaMarcas->addStretch();
    f->addRow(QString(), linhaMarcas);

    // toggled fires for setChecked as well as for a click, so the flag is what keeps
    // mostraNaoCobrar from being taken for a change of choice.
    ui::conecta(chkNaoCobrar, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!m_suspendeNaoCobrar) emit naoCobrarMudou(marcado);
    });
    // clicked reports a press even on a radio that is already on, so a listener may hear the same
    // choice twice in a row.
    for (QRadioButton* r : {rbAguardSim, rbAguardNao})
        ui::conecta(r, &QRadioButton::clicked, this, [this] {
            if (!m_suspendeAguardando) emit aguardandoEscolhido();
        });
    connect(edtPasta, &QLineEdit::editingFinished, this, &PainelDadosDebite::pastaDigitada);
    connect(edtCliente, &QLineEdit::editingFinished, this, &PainelDadosDebite::clienteSaiu);
    // activated is sent when the user picks a row, even the current one, and not when code moves
    // the index; loading a record therefore does not look like a choice.
    connect(cbAdvogado, &QComboBox::activated, this, &PainelDadosDebite::advogadoSaiu);
    connect(cbAdvServ, &QComboBox::activated, this, &PainelDadosDebite::advServSaiu);
    connect(edtConta, &QLineEdit::editingFinished, this, &PainelDadosDebite::contaSaiu);
    connect(cbTipoDeb, &QComboBox::activated, this, &PainelDadosDebite::tipoEscolhido);
    connect(edtQuantidade, &QLineEdit::editingFinished, this, &PainelDadosDebite::quantidadeSaiu);
    // textEdited, unlike textChanged, stays quiet when setText fills the field, so
    // valorAdvDigitado stands for typing. valorAdvSaiu below reports the end of that editing.
    connect(edtValorUnitAdv, &QLineEdit::textEdited, this, &PainelDadosDebite::valorAdvDigitado);
    connect(edtValorUnitAdv, &QLineEdit::editingFinished, this, &PainelDadosDebite::valorAdvSaiu);
    connect(edtValorUnitCli, &QLineEdit::editingFinished, this, &PainelDadosDebite::valorCliSaiu);
    // QPlainTextEdit has no signal for gaining focus, so eventFilter watches for it and emits
    // obsEntrou.
    memObs->installEventFilter(this);

    // The lists narrowed while open: what they offer is asked each time.
    auto ctx = std::make_shared<ContextoListasDebite>();
    // The lawyer, sector and type lists share this one snapshot. Refreshing it as a list opens
    // lets the filters test many rows without calling the screen's callback for each. The lambdas
    // hold ctx by shared_ptr, so it outlives the constructor.
    const auto prepara = [this, ctx] { *ctx = contexto(); };
    cbAdvogado->setPreparo(prepara);
    // Row 0 is the blank row and is always offered; the rest are shifted by one, so row 3 is
    // m_advogados[2]. value() gives a default-constructed entry, not a crash, if the index is past
    // the end.
    cbAdvogado->setFiltro([this, ctx](int linha) {
        return linha == 0 || AdvogadoOferecidoDebite(m_advogados.value(linha - 1), ctx->instalacao, false, ctx->advogadosPermitidos);
    });
    cbAdvServ->setPreparo(prepara);
    // Same copy and same shift as cbAdvogado; the differing argument is true, which asks the rule
    // about the lawyer who did the service rather than the one to credit.
    cbAdvServ->setFiltro([this, ctx](int linha) {
        return linha == 0 || AdvogadoOferecidoDebite(m_advogados.value(linha - 1), ctx->instalacao, true, ctx->advogadosPermitidos);
    });
    cbSetor->setPreparo(prepara);
    cbSetor->setFiltro([this, ctx](int linha) {
        return linha == 0
               || SetorOferecidoDebite(m_setores.value(linha - 1), ctx->instalacao, ctx->inserindo, ctx->setorCustoInativo,
                                       ctx->setoresPermitidos);
    });
    cbTipoDeb->setPreparo(prepara);
    cbTipoDeb->setFiltro(
        [this, ctx](int linha) { return linha == 0 || TipoOferecidoContrato(m_tipos.value(linha - 1), ctx->tiposContrato); });
    // No preparation step: this rule needs nothing from the screen, just the copied contact.
    cbSolicitante->setFiltro(
        [this](int linha) { return linha == 0 || SolicitanteOferecidoDebite(m_solicitantes.value(linha - 1)); });
    cbCidade->setFiltro([this](int linha) {
        // The state is read from cbUF at the moment of the test, so a newly chosen state takes
        // effect the next time the city list is filtered, without refilling it.
        return linha == 0 || CidadeOferecidaDebite(m_cidades.value(linha - 1), cbUF->currentData().toString());
    });
    ui_common::restringeUnidadesAtivas(cbUnidade);
    // Starting state until the screen says otherwise: the currency field hidden with just its
    // blank row, and the waiting-for-document group hidden with neither radio on.
    mostraMoeda(false, {});
    mostraAguardando(false, std::nullopt);
}

// Without a callback the lists work from a default context: empty installation, both flags false
// and the three optional lists unset.
ContextoListasDebite PainelDadosDebite::contexto() const { return m_contexto ? m_contexto() : ContextoListasDebite{}; }

bool PainelDadosDebite::eventFilter(QObject* o, QEvent* e)
{
    if (o == memObs && e->type() == QEvent::FocusIn) emit obsEntrou();
    // The event is passed on after the signal; swallowing it here would keep the memo from
    // handling its own focus.
    return QWidget::eventFilter(o, e);
}

void PainelDadosDebite::aplicaLayout(const LayoutTelaDebite& l)
{
    lblAdvogado->setText(l.legendaAdvogadoCreditar);
    lblAdvServ->setText(l.legendaAdvServ);
    lblCliente->setText(l.legendaCliente);
    lblConta->setText(l.legendaConta);
    cbTipo->setEnabled(l.escolhaTipo);
    cbSetor->setEnabled(l.setor);
    cbUnidade->setEnabled(l.unidades);
    btnLimpaUnidade->setEnabled(l.unidades);
    // Label and field are hidden as a pair, otherwise a caption would be left beside an empty
    // space.
    lblValorCli->setVisible(l.valoresCliente);
    edtValorUnitCli->setVisible(l.valoresCliente);
}

void PainelDadosDebite::preencheSetores(const QList<SetorDebite>& setores)
{
    m_setores = setores;
    QList<QPair<QString, QVariant>> itens;
    // Text and data differ: code 10 with description Fiscal shows as "10 - Fiscal" but carries 10.
    // The order of setores must be kept, because the filter finds a sector by its row number.
    for (const SetorDebite& st : setores) itens << qMakePair(st.codigo + s(" - ") + st.descricao, QVariant(st.codigo));
    refazListaDebite(cbSetor, itens);
}

void PainelDadosDebite::preencheAdvogados(const QList<AdvogadoDebite>& advogados)
{
    // One copy serves both lawyer combo boxes, so they have to be rebuilt together from the same
    // list; otherwise one filter would judge a row by another lawyer's data.
    m_advogados = advogados;
    const auto itens = itensAdvogadosDebite(advogados);
    refazListaDebite(cbAdvogado, itens);
    refazListaDebite(cbAdvServ, itens);
}

void PainelDadosDebite::preencheTipos(const QList<TipoDebite>& tipos)
{
    m_tipos = tipos;
    refazListaDebite(cbTipoDeb, itensTiposDebite(tipos));
}

void PainelDadosDebite::preencheUnidades(const QList<QPair<QString, QString>>& unidades)
{
    QList<QPair<QString, QVariant>> itens;
    // The pair is code first, then description. No copy is kept, since the filter on this list is
    // set up by restringeUnidadesAtivas and not by this class.
    for (const auto& u : unidades) itens << qMakePair(u.first + s(" - ") + u.second, QVariant(u.first));
    refazListaDebite(cbUnidade, itens);
}

void PainelDadosDebite::preencheCidades(const QStringList& ufs, const QList<CidadeDebite>& cidades)
{
    QList<QPair<QString, QVariant>> estados;
    for (const QString& uf : ufs) estados << qMakePair(uf, QVariant(uf));
    refazListaDebite(cbUF, estados);
    m_cidades = cidades;
    QList<QPair<QString, QVariant>> itens;
    // The city's id is the data, matching the bound field DBT_CPT_ID, while the user sees the
    // name. Cities of every state passed in go into the list; the filter narrows them by cbUF.
    for (const CidadeDebite& c : cidades) itens << qMakePair(c.cidade, QVariant(c.id));
    refazListaDebite(cbCidade, itens);
}

void PainelDadosDebite::preencheSolicitantes(const QList<SolicitanteDebite>& contatos)
{
    m_solicitantes = contatos;
    QList<QPair<QString, QVariant>> itens;
    // The name serves as both text and data, so two contacts with the same name cannot be told
    // apart by the chosen value.
    for (const SolicitanteDebite& c : contatos) itens << qMakePair(c.nome, QVariant(c.nome));
    refazListaDebite(cbSolicitante, itens);
}

// Finds a type in the copy made by preencheTipos; the argument is trimmed, so " 12 " finds code
// 12. The pointer aims into m_tipos and must not be kept past the next preencheTipos. It is null
// when the code is unknown or the list has not been filled, so callers have to check it.
const TipoDebite* PainelDadosDebite::tipo(const QString& codigo) const
{
    for (const TipoDebite& t : m_tipos)
        if (t.codigo == codigo.trimmed()) return &t;
    return nullptr;
}

void PainelDadosDebite::liberaPasta(bool livre)
{
    edtPasta->setEnabled(livre);
    spPasta->setEnabled(livre);
}

void PainelDadosDebite::mostraNaoCobrar(bool marcado)
{
    // setChecked emits toggled before it returns, so the flag has to be up around the call and
    // down again right after, or later clicks would be lost. Unlike blocking the widget's signals,
    // this leaves other listeners of toggled working.
    m_suspendeNaoCobrar = true;
    chkNaoCobrar->setChecked(marcado);
    m_suspendeNaoCobrar = false;
}

void PainelDadosDebite::mostraMoeda(bool visivel, const QStringList& moedas)
{
    lblMoeda->setVisible(visivel);
    cbMoeda->setVisible(visivel);
    // The list is rebuilt on each call, hidden or not, and starts again at the blank row, so an
    // earlier selection is not kept. Passing an empty moedas leaves just the blank row.
    cbMoeda->clear();
    cbMoeda->addItem(QString(), QString());
    for (const QString& m : moedas) cbMoeda->addItem(m, m);
}

void PainelDadosDebite::mostraAguardando(bool visivel, std::optional<bool> sim)
{
    m_suspendeAguardando = true;
    rdgAguarDocumento->setVisible(visivel);
    // No choice: both radios off.
    for (QRadioButton* r : {rbAguardSim, rbAguardNao}) r->setAutoExclusive(false);
    // With sim unset both tests are false and neither radio is on; true gives on and off, false
    // gives off and on. Exclusivity is lifted first because an auto-exclusive radio that is on
    // refuses to be switched off directly.
    rbAguardSim->setChecked(sim && *sim);
    rbAguardNao->setChecked(sim && !*sim);
    // Restored once both are set, so that the user's clicks again switch the other radio off.
    for (QRadioButton* r : {rbAguardSim, rbAguardNao}) r->setAutoExclusive(true);
    m_suspendeAguardando = false;
}

// Reads back what mostraAguardando or the user set, with nullopt for no choice. Visibility is not
// looked at: a hidden group still returns its radio's state.
std::optional<bool> PainelDadosDebite::aguardando() const
{
    if (rbAguardSim->isChecked()) return true;
    if (rbAguardNao->isChecked()) return false;
    return std::nullopt;
}

} // namespace lavrix::expenses
