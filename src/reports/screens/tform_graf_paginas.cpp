// The pages of Tform_graf's folder filters ("Pastas/Processos",
// "Complementos", "Workflow", "Movimentações", "Processos", "Objetos",
// "Relacionamento", "Formato"), the condition tabs and the bottom panel,
// every control under its name, caption, list and default, and the
// criteria read from them.
#include "reports/screens/tform_graf.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "folders/rules/diferencaspasta.h"
#include "platform/ui/handlerguard.h"
#include "reports/data/listasestatistica.h"
#include "reports/data/listasgerador.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/screens/montadorfiltros.h"
#include "reports/screens/painelfiltrocondicoes.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::reports {

namespace {

// Pairs each row as shown text first, key second, the order the lookups expect. With
// descricaoComoChave the description serves as its own key, so chave() later hands criterios() the
// text instead of the code: a row with code "2" and description "Civil" gives ("Civil", "Civil")
// rather than ("Civil", "2").
ItensLookup itensListaEstatistica(ListaRelatorio lista, bool descricaoComoChave = false)
{
    ItensLookup r;
    for (const ItemLista& i : dmRelatorios().lista(lista)) r << qMakePair(i.descricao, descricaoComoChave ? i.descricao : i.codigo);
    return r;
}

// Rows are kept in the order qryAdvogado() gives them and are not merged, so two lawyers with the
// same name stay apart through their codes.
ItensLookup itensAdvogadosEstatistica()
{
    ItensLookup r;
    for (const AdvogadoLista& a : dmRelatorios().qryAdvogado()) r << qMakePair(a.nome, a.codigo);
    return r;
}

} // namespace

// The object names given here are the link to the rest of the form: criterios() finds the fields
// again by these strings, not through pointers. A control renamed here must be renamed there too,
// and the compiler will not notice a mismatch.
QWidget* Tform_graf::montaPastas()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    QLineEdit* edtCliente = m.edit(QStringLiteral("edtCliente"), QStringLiteral("Cliente (CPF/CGC)"));
    btnCliente = m.botao(QStringLiteral("btnCliente"), QStringLiteral("..."), [this] {
        // The chooser starts from the text already typed and returns an optional. Without a value
        // the field keeps what it had, so leaving the chooser empty-handed does not wipe a typed
        // client.
        if (const auto c = ui_common::escolheCliente(edit(QStringLiteral("edtCliente"))->text(), false))
            edit(QStringLiteral("edtCliente"))->setText(*c);
    });
    btnCliente->setToolTip(QStringLiteral("Procura no Arquivo"));
    m.edit(QStringLiteral("edtIdentificacao"), QStringLiteral("Identificação do Cliente"));
    m.edit(QStringLiteral("edtSetor"), QStringLiteral("Setor de Custo"));
    m.botao(QStringLiteral("btnSetor"), QStringLiteral("..."), [this] {
        QLineEdit* e = edit(QStringLiteral("edtSetor"));
        e->setText(ui_common::escolheCodigo(QStringLiteral("IniciaSet"), e->text()));
    })->setToolTip(QStringLiteral("Procura no Arquivo"));
    // These captions are data as well as labels: criterios() copies the chosen text into the
    // status criterion. Changing a spelling here therefore changes what is searched, not just what
    // is shown.
    QStringList status = {QStringLiteral("Ativa"), QStringLiteral("Inativa"), QStringLiteral("Desaparecida"),
                          QStringLiteral("Emprestada"), QStringLiteral("Especial"), QStringLiteral("Devolvida Cli."),
                          QStringLiteral("Documentos")};
    if (folders::TemDiferenca(core::datamGer().instalacao(), folders::DiferencaPasta::StatusIncineradaVirtual))
        status << QStringLiteral("Incinerada") << QStringLiteral("Virtual");
    status << QStringLiteral("Todos");
    m.combo(QStringLiteral("cbxStatus"), QStringLiteral("Status"), status, -1);
    m.edit(QStringLiteral("edtPasta"), QStringLiteral("Número"));
    m.edit(QStringLiteral("edtDescricao"), QStringLiteral("Descrição que contenha"));
    m.edit(QStringLiteral("edtOutraParte"), QStringLiteral("Outra Parte que Contenha"));
    m.edit(QStringLiteral("edtAdvOutraParte"), QStringLiteral("Advogado de Outra Parte que Contenha"));
    const ItensLookup advogados = itensAdvogadosEstatistica();
    m.lookup(QStringLiteral("dblResponsavel"), QStringLiteral("Responsável"), advogados);
    // The group box gets a builder of its own, so the dates and the radio group are laid out
    // inside it; m.linha() then places the whole box as one row of the page.
    auto* datas = new QGroupBox(QStringLiteral("Datas"), p);
    datas->setObjectName(QStringLiteral("grpDatas"));
    MontadorFiltros md(datas);
    md.data(QStringLiteral("edtDataIni"), QStringLiteral("Inicio"));
    md.data(QStringLiteral("edtDataFim"), QStringLiteral("Fim"));
    // The order of these captions is a contract: criterios() casts the marked position straight to
    // UsarData. "Entrada" at position 3 becomes UsarData(3), so inserting or moving a caption
    // needs the same change in the enumeration. Position 0, "Não Usar", is the starting choice.
    rdgData = md.radios(QStringLiteral("rdgData"), QStringLiteral("Usar data de "),
                        {QStringLiteral("Não Usar"), QStringLiteral("Última atualização"), QStringLiteral("Movimentação"),
                         QStringLiteral("Entrada"), QStringLiteral("Saida"), QStringLiteral("Entrada do Processo"),
                         QStringLiteral("Limite Workflow"), QStringLiteral("Inserção")},
                        0);
    m.linha(datas);
    m.lookup(QStringLiteral("dblAdvAssinante"), QStringLiteral("Advogados Assinantes"), advogados, {}, QStringLiteral("btnAssinante"));
    m.lookup(QStringLiteral("dblAdvSocio"), QStringLiteral("Advogados Sócios"), advogados, {}, QStringLiteral("btnSocio"));
    // The reader yields code then description, while a lookup item wants the text first, hence the
    // swap.
    ItensLookup unidades;
    for (const auto& [codigo, descricao] : LeUnidadesGerador(core::database())) unidades << qMakePair(descricao, codigo);
    dblUnidade = m.lookup(QStringLiteral("dblUnidade"), QStringLiteral("Unidade"), unidades);
    // No button name was passed to the lookup above, so its button is fetched by the name that
    // follows from the lookup's own: dblUnidade gives btnUnidade. The same rule gives
    // btnTipoProcesso and btnProcLocal on the other pages.
    btnUnidade = p->findChild<QToolButton*>(QStringLiteral("btnUnidade"));
    cbPastasSemUnidade = m.check(QStringLiteral("cbPastasSemUnidade"), QStringLiteral("Considerar pastas sem unidade"), true);
    // Starts with no items because the accounts depend on the client; reabreContasCliente() is
    // called from the client field's signals connected at the end of this method.
    dblContaCliente = m.lookup(QStringLiteral("dblContaCliente"), QStringLiteral("Conta Cliente"), {});
    m.lookup(QStringLiteral("dblEscritorio"), QStringLiteral("Escritório Resp/Correspondente"), advogados);
    m.check(QStringLiteral("chbRelacionamento"), QStringLiteral("Usar relacionamento de pastas"));
    m.fim();
    // Connected last, when dblContaCliente has been assigned, so the handler cannot run against a
    // null combo while the page is being built. textChanged also fires when code sets the text, as
    // the client chooser does; editingFinished fires when the user presses Enter or leaves the
    // field, even if the text did not change.
    ui::conecta(edtCliente, &QLineEdit::textChanged, this, [this] { reabreContasCliente(); });
    ui::conecta(edtCliente, &QLineEdit::editingFinished, this, [this] { reabreContasCliente(); });
    return rolagemFiltros(p);
}

QWidget* Tform_graf::montaComplementos()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    m.edit(QStringLiteral("edtContrato"), QStringLiteral("Contrato"));
    m.botao(QStringLiteral("btnContrato"), QStringLiteral("..."), [this] {
        QLineEdit* e = edit(QStringLiteral("edtContrato"));
        // The client is read from the folder page at the moment of the click, so the contract
        // chooser works with the current client and the two pages may be built in either order. An
        // optional without a value leaves the contract as typed.
        if (const auto c = ui_common::escolheContrato(edit(QStringLiteral("edtCliente"))->text(), e->text(), false)) e->setText(*c);
    })->setToolTip(QStringLiteral("Procura no Arquivo"));
    dblTipoProcesso = m.lookup(QStringLiteral("dblTipoProcesso"), QStringLiteral("Tipo do Projeto/Processo"),
                               itensListaEstatistica(ListaRelatorio::TipoProcesso));
    m.botao(QStringLiteral("SpeedButton3"), QStringLiteral("..."), [this] { SpeedButton3Click(); });
    // The project-type clear button also ends the dialog's list in force.
    if (auto* limpa = p->findChild<QToolButton*>(QStringLiteral("btnTipoProcesso"))) {
        // disconnect() without arguments drops whatever was attached to the button's signals,
        // including the clearing done by the builder, so the new handler has to call limpaLookup()
        // itself. The combo and m_listaTipoP must be emptied together: criterios() passes both on,
        // and a list left behind would still be in the criteria while the combo looks empty.
        limpa->disconnect();
        ui::conecta(limpa, &QToolButton::clicked, this, [this] {
            limpaLookup(dblTipoProcesso);
            m_listaTipoP.clear();
        });
    }
    m.lookup(QStringLiteral("dblFaseProcesso"), QStringLiteral("Fase do Projeto/Processo"), itensListaEstatistica(ListaRelatorio::FaseProcesso));
    m.lookup(QStringLiteral("dblRito"), QStringLiteral("Rito"), itensListaEstatistica(ListaRelatorio::Rito));
    m.lookup(QStringLiteral("dblDemanda"), QStringLiteral("Cliente é:"), itensListaEstatistica(ListaRelatorio::Demanda));
    // Keyed by description, unlike its neighbours: c.esfera receives the text shown, whereas
    // c.rito or c.demanda receives a code.
    m.lookup(QStringLiteral("dblEsfera"), QStringLiteral("Esferas"), itensListaEstatistica(ListaRelatorio::Esfera, true));
    m.lookup(QStringLiteral("dblGrupoEconomico"), QStringLiteral("Grupo Econômico"), itensListaEstatistica(ListaRelatorio::GrupoCliente));
    m.edit(QStringLiteral("edtGrupoTrabalho"), QStringLiteral("Grupo de Trabalho"));
    m.fim();
    return rolagemFiltros(p);
}

// The workflow list is read for the user logged in when the page is built, and is not read again
// here. Ids travel as text in the lookup and come back as numbers in criterios(): 12 is stored as
// "12" and returned by toInt() as 12.
QWidget* Tform_graf::montaWorkflow()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    ItensLookup workflows;
    for (const auto& [id, descricao] : LeWorkflowsEstatistica(core::database(), core::session().userCode))
        workflows << qMakePair(descricao, QString::number(id));
    dblStatusWorkflow = m.lookup(QStringLiteral("dblStatusWorkflow"), QStringLiteral("Status do Workflow"), workflows, {},
                                 QStringLiteral("btnLimpaStatusWorkflow"));
    btnLimpaStatusWorkflow = p->findChild<QToolButton*>(QStringLiteral("btnLimpaStatusWorkflow"));
    ItensLookup sub;
    // The sub-statuses come without an id, so the description is both text and key, and the
    // criterion is the text itself.
    for (const QString& d : LeSubStatusWorkflow(core::database())) sub << qMakePair(d, d);
    m.lookup(QStringLiteral("DLsubwork"), QStringLiteral("Sub-Status do Workflow"), sub, {}, QStringLiteral("SpeedButton4"));
    m.fim();
    return rolagemFiltros(p);
}

QWidget* Tform_graf::montaMovimentacoes()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    m.lookup(QStringLiteral("dblMovResponsavel"), QStringLiteral("Responsável"), itensAdvogadosEstatistica());
    ItensLookup codigos;
    // The code is appended to the caption so that movements with equal descriptions can be told
    // apart. A row with description "Audiência" and code "12" shows "Audiência - 12", while its
    // key remains just "12".
    for (const CodMovLista& c : dmRelatorios().qryCodMov()) codigos << qMakePair(c.descricao + QStringLiteral(" - ") + c.codigo, c.codigo);
    m.lookup(QStringLiteral("dblMovDescricao"), QStringLiteral("Movimentação"), codigos);
    m.lookup(QStringLiteral("dblMovDecisao"), QStringLiteral("Decisão"), itensListaEstatistica(ListaRelatorio::Decisao));
    // Starts on position 1, "Somente Autorizadas". criterios() reads neither this group nor the
    // quantity and date order below, so changing them does not alter the folder criteria it
    // returns.
    rdgMovimentacoes = m.radios(QStringLiteral("rdgMovimentacoes"), QStringLiteral("Mostrar Movimentações"),
                                {QStringLiteral("Todas"), QStringLiteral("Somente Autorizadas"), QStringLiteral("Somente não Autorizadas")}, 1);
    m.edit(QStringLiteral("edtQtdMovimentacao"), QStringLiteral("Qtd. de movimentações"))->setText(QStringLiteral("0"));
    rdgMovDatas = m.radios(QStringLiteral("rdgMovDatas"), QStringLiteral("Ordenação de datas"),
                           {QStringLiteral("Crescente"), QStringLiteral("Decrescente")}, 1);
    QHBoxLayout* h = m.celula(QStringLiteral("Somente pastas que não possuam movimentações entre"));
    // Both fields are built by hand to share one cell: first date, the word "e", second date,
    // clear button. In the mask each 9 asks for a digit and _ marks a blank, so typing 05032024
    // shows 05/03/2024, the day-first form that criterios() parses.
    for (const char* n : {"edtDataMov1", "edtDataMov2"}) {
        auto* e = new QLineEdit(p);
        e->setObjectName(QString::fromLatin1(n));
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setProperty("tag", 547);
        e->setMaximumWidth(100);
        h->addWidget(e);
        if (QLatin1String(n) == QLatin1String("edtDataMov1")) h->addWidget(new QLabel(QStringLiteral("e"), p));
    }
    auto* limpa = new QToolButton(p);
    limpa->setObjectName(QStringLiteral("btnMovDatas"));
    limpa->setText(QStringLiteral("X"));
    ui::conecta(limpa, &QToolButton::clicked, this, [this] {
        edit(QStringLiteral("edtDataMov1"))->clear();
        edit(QStringLiteral("edtDataMov2"))->clear();
    });
    h->addWidget(limpa);
    h->addStretch();
    m.fim();
    return rolagemFiltros(p);
}

QWidget* Tform_graf::montaProcessos()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    dblProcLocal = m.lookup(QStringLiteral("dblProcLocal"), QStringLiteral("Local"), itensListaEstatistica(ListaRelatorio::Tribunal));
    m.botao(QStringLiteral("SpeedButton27"), QStringLiteral("..."), [this] { SpeedButton27Click(); });
    if (auto* limpa = p->findChild<QToolButton*>(QStringLiteral("btnProcLocal"))) {
        // Same arrangement as the project type on the complements page: the earlier handler is
        // removed, then the combo and the dialog's court list are emptied in one click, so that
        // neither half of the local filter outlives the other.
        limpa->disconnect();
        ui::conecta(limpa, &QToolButton::clicked, this, [this] {
            limpaLookup(dblProcLocal);
            m_listaTribunal.clear();
        });
    }
    m.lookup(QStringLiteral("dblProcInstancia"), QStringLiteral("Instância"), itensListaEstatistica(ListaRelatorio::Instancia));
    m.edit(QStringLiteral("edtProcNumero"), QStringLiteral("Número que contenha"));
    ItensLookup comarcas;
    // The city name is its own key, so the comarca criterion is a name and not a code.
    for (const ComarcaLista& c : dmRelatorios().qryComarca()) comarcas << qMakePair(c.cidade, c.cidade);
    m.lookup(QStringLiteral("dblProcComarca"), QStringLiteral("Cidade/Comarca"), comarcas, {}, QStringLiteral("btnProcCidade"));
    m.edit(QStringLiteral("edtProcUF"), QStringLiteral("UF"));
    // A range is two edits whose names must match the pairs read in criterios(), where the Ini
    // field becomes the first value of the pair and the Fim field the second.
    faixaValoresFiltro(m, QStringLiteral("Valor da Causa Entre"), QStringLiteral("lblProcCausa"), QStringLiteral("edtProcCausaIni"), QStringLiteral("edtProcCausaFim"));
    faixaValoresFiltro(m, QStringLiteral("Valor Provável Entre"), QStringLiteral("lblProcProvavel"), QStringLiteral("edtProcProvavelIni"), QStringLiteral("edtProcProvavelFim"));
    faixaValoresFiltro(m, QStringLiteral("Valor Arbitrário Entre"), QStringLiteral("lblProcArbitrario"), QStringLiteral("edtProcArbitrarioIni"), QStringLiteral("edtProcArbitrarioFim"));
    faixaValoresFiltro(m, QStringLiteral("Valor Final Entre"), QStringLiteral("lblProcFinal"), QStringLiteral("edtProcFinalIni"), QStringLiteral("edtProcFinalFim"));
    m.lookup(QStringLiteral("dblProcVaras"), QStringLiteral("Varas"), itensListaEstatistica(ListaRelatorio::Vara), {}, QStringLiteral("btnProcVara"));
    m.lookup(QStringLiteral("dblProcPossibPerda"), QStringLiteral("Possib. Perda"), itensListaEstatistica(ListaRelatorio::ProbPerda),
             QStringLiteral("lblProcPossibPerda"));
    m.combo(QStringLiteral("cbxProcStatus"), QStringLiteral("Status Processo"),
            {QStringLiteral("ND"), QStringLiteral("Ativo"), QStringLiteral("Suspenso"), QStringLiteral("Encerrado"), QStringLiteral("Todos")}, 4);
    chbProcessoAtual = m.check(QStringLiteral("chbProcessoAtual"), QStringLiteral("Aplicar filtros somente no processo atual."));
    chbExibeAtual = m.check(QStringLiteral("chbExibeAtual"), QStringLiteral("Exibir somente o processo atual."));
    m.check(QStringLiteral("cbValorInestimavel"), QStringLiteral("Exibir somente processos com valor inestimável"));
    m.fim();
    return rolagemFiltros(p);
}

QWidget* Tform_graf::montaObjetos()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    m.lookup(QStringLiteral("dblObjeto"), QStringLiteral("Objeto"), itensListaEstatistica(ListaRelatorio::Objetos));
    // Shares the court list with dblProcLocal but feeds a separate criterion, objetoLocal. The
    // courts picked in the multi-selection dialog do not touch it.
    m.lookup(QStringLiteral("dblObjLocal"), QStringLiteral("Local"), itensListaEstatistica(ListaRelatorio::Tribunal));
    m.lookup(QStringLiteral("dblObjDecisao"), QStringLiteral("Decisão"), itensListaEstatistica(ListaRelatorio::Decisao));
    m.fim();
    return rolagemFiltros(p);
}

QWidget* Tform_graf::montaRelacionamento()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    // The position is the meaning: criterios() passes on the index, 0 for "Contenha", 1 for "Não
    // contenha" and -1 for no choice. Reordering these two captions would invert the filter.
    const QStringList ops = {QStringLiteral("Contenha"), QStringLiteral("Não contenha")};
    const auto par = [&](const char* legenda, const char* cbx, const char* edt, const char* botao) {
        m.linha(new QLabel(QString::fromUtf8(legenda), p));
        QComboBox* c = m.combo(QString::fromLatin1(cbx), QString(), ops, -1);
        QLineEdit* e = m.edit(QString::fromLatin1(edt), QString());
        // The pointers are captured by value because c and e are locals of par, which has long
        // returned when the button is clicked; a capture by reference would dangle.
        m.botao(QString::fromLatin1(botao), QStringLiteral("X"), [c, e] {
            c->setCurrentIndex(-1);
            e->clear();
        });
    };
    par("Capturar pastas principais cujo Nome do Tipo de Projeto/Processo:", "cbxRelPrincipal", "edtRelPrincipal", "SpeedButton1");
    par("Capturar pastas dependentes cujo Nome do Tipo de Projeto/Processo:", "cbxRelDependente", "edtRelDependente", "SpeedButton2");
    // Starts on position 2, "Todas as pastas". The position goes unchanged into relCapturar, so
    // the order of the captions matters here as well.
    rdgFiltroRelacionamento = m.radios(QStringLiteral("rdgFiltroRelacionamento"), QStringLiteral(" O que capturar? "),
                                       {QStringLiteral("Somente pastas principais"), QStringLiteral("Somente pastas dependentes"),
                                        QStringLiteral("Todas as pastas")},
                                       2);
    m.fim();
    return rolagemFiltros(p);
}

QWidget* Tform_graf::montaFormato()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    m_formatos = LeFormatosPasta(core::database());
    ItensLookup formatos;
    for (const FormatoPasta& f : m_formatos) formatos << qMakePair(f.descricao, QString::number(f.codigo));
    dblPesqFormato = m.lookup(QStringLiteral("dblPesqFormato"), QStringLiteral("Formato:"), formatos, {}, QStringLiteral("SpeedButton52"));
    // The fifteen label and edit pairs are created once and start hidden. The hidden state carries
    // information: criterios() takes a value only from the edits that are not hidden, so text left
    // in a hidden one is ignored.
    for (int n = 1; n <= 15; ++n) {
        QLineEdit* e = m.edit(QStringLiteral("edtPesqFormato%1").arg(n), QStringLiteral("Formato %1").arg(n), QStringLiteral("lblPesqFormato%1").arg(n));
        e->hide();
        p->findChild<QLabel*>(QStringLiteral("lblPesqFormato%1").arg(n))->hide();
    }
    m.fim();
    // activated fires when the user picks an item, not when code changes the combo. Code that sets
    // the format must therefore call AjustaPesqFormato() itself, and the clear button needs its
    // own connection. Its existing handler is kept here; slots run in the order they were
    // connected, so the combo is cleared before the fields are adjusted.
    ui::conecta(dblPesqFormato, &QComboBox::activated, this, [this] { AjustaPesqFormato(); });
    if (auto* limpa = p->findChild<QToolButton*>(QStringLiteral("SpeedButton52")))
        ui::conecta(limpa, &QToolButton::clicked, this, [this] { AjustaPesqFormato(); });
    return rolagemFiltros(p);
}

// Builds one condition tab and registers its parts under int(aba). A second call for the same tab
// would replace the registered pointers, so it is meant to run once per tab. The returned tab
// widget has no parent yet; the caller has to place it in a parent, which then owns it.
QWidget* Tform_graf::montaAbaCondicoes(AbaEstatistica aba, const QString& legenda)
{
    // Entries are positional: for Objetos, n[0] is "lstCodObj", n[1] the box "ckfiltraobj", n[2]
    // the group "rMOSTRAoBJETO" and n[3] its caption. Pastas has a single entry, so the size test
    // below skips the extra controls. A tab missing from the table would get an empty list name
    // and no extras.
    static const QHash<int, QStringList> nomes = {
        // hidden line list, apply box, show-as-rows group, its caption
        {int(AbaEstatistica::Pastas), {"lstLista"}},
        {int(AbaEstatistica::Movimentacoes), {"lstCodMov", "ckfiltramov", "cbmostramov", "Mostrar Movimentações no Grid "}},
        {int(AbaEstatistica::Objetos), {"lstCodObj", "ckfiltraobj", "rMOSTRAoBJETO", "Mostrar Objetos no Grid"}},
        {int(AbaEstatistica::Distribuicoes), {"lstCodDist", "ckfiltradist", "cbmostradist", "Mostrar Distribuições no Grid"}},
        {int(AbaEstatistica::Litisconsortes), {"lstCodLitis", "ckfiltralitis", "cbmostralitis", "Mostrar Litis Consórcio no Grid"}},
        {int(AbaEstatistica::NaoClientes), {"lstCodNaocli", "ckfiltranaocli", "cbmostranaocliente", "Mostrar Não-Clientes no Grid"}},
        {int(AbaEstatistica::Prazos), {"lstCodPrazos", "ckfiltraprazos", "RdMostraPrazos", "Mostrar Prazos no Grid"}},
        {int(AbaEstatistica::Produtos), {"lstCodProduto", "ckfiltraproduto", "rgMostraProdutos", "Mostrar Produtos no Grid"}},
        {int(AbaEstatistica::Trabalhista), {"lstCodTrabalhista", "ckfiltratrabalhista", "rgMostraTrabalhista", "Mostrar Trabalhista no Grid"}},
        {int(AbaEstatistica::Pareceres), {"lstCodPareceres", "ckfiltrapareceres", "rgMostraPareceres", "Mostrar Pareceres no Grid"}},
    };
    const AjusteCargaCampos ajuste = ajusteCargaCampos(TdmRelatorios::ajustesDaSessao(core::database()));
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    if (!legenda.isEmpty()) v->addWidget(new QLabel(legenda, p));
    auto* painel = new PainelFiltroCondicoes(aba, ajuste, p);
    m_condicoes.insert(int(aba), painel);
    v->addWidget(painel, 1);
    const QStringList n = nomes.value(int(aba));
    m_nomesListas.insert(int(aba), n.value(0));
    if (n.size() > 1) {
        auto* extra = new QWidget(p);
        MontadorFiltros m(extra);
        const QString aplica = aba == AbaEstatistica::Movimentacoes
                                   ? QStringLiteral("Aplicar Filtros acima nas movimentações listadas ao invés das pastas")
                                   : QStringLiteral("Aplicar Filtros acima nos registros listados ao invés das pastas");
        QCheckBox* c = m.check(n[1], aplica);
        // Hidden but registered, so that other methods can reach it by tab. The folder tab gets no
        // entry in m_aplica or m_mostraLinhas; value() returns null for it, and callers must allow
        // for that.
        c->hide();
        m_aplica.insert(int(aba), c);
        const QString segundo = aba == AbaEstatistica::Movimentacoes ? QStringLiteral("Mostrar como Linhas") : QStringLiteral("Mostra como Linhas");
        QGroupBox* g = m.radios(n[2], n[3], {QStringLiteral("Não Mostrar"), segundo}, 0);
        g->hide();
        m_mostraLinhas.insert(int(aba), g);
        if (aba == AbaEstatistica::Movimentacoes) {
            ckfiltramov = c;
            ChkPastasLeftJoinMovimentacoes = m.check(QStringLiteral("ChkPastasLeftJoinMovimentacoes"), QStringLiteral("Pastas sem movimentações"));
            ChkPastasLeftJoinMovimentacoes->hide();
            cbPastaNotIn = m.check(QStringLiteral("cbPastaNotIn"),
                                   QStringLiteral("Inverter Filtro: Buscar pastas que NÃO possuam movimentações filtradas acima"));
            // Switching the choice emits toggled twice, off for the old button and on for the new
            // one; the test on the argument makes cbmostramovClick() run once. The connection
            // comes after the default was marked, so building the page does not trigger it. Unlike
            // clicked, toggled also reacts when code changes the choice.
            for (QRadioButton* b : g->findChildren<QRadioButton*>())
                ui::conecta(b, &QRadioButton::toggled, this, [this](bool on) {
                    if (on) cbmostramovClick();
                });
            // clicked answers to the user but not to setChecked(), so code that changes this box
            // must run cbPastaNotInClick() itself if it wants the same effect.
            ui::conecta(cbPastaNotIn, &QCheckBox::clicked, this, [this] { cbPastaNotInClick(); });
        }
        m.fim();
        v->addWidget(extra);
    }
    auto* abas = new QTabWidget;
    abas->addTab(p, QStringLiteral("Filtros diretos"));
    return abas;
}

// Takes a snapshot of the controls without changing them. The page builders must have run first,
// since fields are found by name and several members are used without a null test. Criteria
// assigned under a condition keep their default when the control is empty, which keeps "not
// chosen" distinct from a chosen value.
CriteriosPastasEstatistica Tform_graf::criterios() const
{
    using C = CriteriosPastasEstatistica;
    C c;
    const auto t = [this](const char* n) { return edit(QString::fromLatin1(n))->text().trimmed(); };
    const auto k = [this](const char* n) { return chave(QString::fromLatin1(n)); };
    // The text must be a complete, existing date in day-first order. "05/03/2024" gives 5 March
    // 2024; "31/02/2024" or a half-filled mask gives an invalid QDate, not an error.
    const auto d = [this](const char* n) { return QDate::fromString(textoData(edit(QString::fromLatin1(n))), QStringLiteral("dd/MM/yyyy")); };
    const auto v = [this](const char* n) {
        // Brazilian notation is tried first, so its reading wins when both parsers accept the
        // text. Text that both refuse becomes a default Currency() without any message from here.
        const QString s = edit(QString::fromLatin1(n))->text().trimmed();
        if (auto x = Currency::parseBr(s)) return *x;
        return Currency::parse(s).value_or(Currency());
    };
    c.cliente = t("edtCliente");
    c.identificacao = t("edtIdentificacao");
    c.setor = t("edtSetor");
    const QComboBox* status = combo(QStringLiteral("cbxStatus"));
    if (status->currentIndex() >= 0 && status->currentText() != QLatin1String("Todos")) c.status = status->currentText();
    c.pasta = t("edtPasta");
    c.descricao = t("edtDescricao");
    c.outraParte = t("edtOutraParte");
    c.advOutraParte = t("edtAdvOutraParte");
    c.responsavel = k("dblResponsavel");
    if (const QString a = k("dblAdvAssinante"); !a.isEmpty()) c.advAssinante = a;
    c.advSocio = k("dblAdvSocio");
    c.unidade = k("dblUnidade");
    c.pastasSemUnidade = cbPastasSemUnidade->isChecked();
    c.contaCliente = k("dblContaCliente");
    c.escritorio = k("dblEscritorio");
    // max() turns a negative result into 0, so the cast does not receive a position below the
    // first choice, "Não Usar".
    c.usarData = C::UsarData(std::max(0, radioMarcado(rdgData)));
    c.dataIni = d("edtDataIni");
    c.dataFim = d("edtDataFim");
    c.usaRelacionamento = findChild<QCheckBox*>(QStringLiteral("chbRelacionamento"))->isChecked();
    // The empty test is needed because toInt() on an empty string returns 0, which would look like
    // a choice of workflow 0. The format key below is guarded for the same reason.
    if (const QString w = k("dblStatusWorkflow"); !w.isEmpty()) c.statusWorkflow = w.toInt();
    if (const QString w = k("DLsubwork"); !w.isEmpty()) c.subStatusWorkflow = w;
    if (const QString f = k("dblPesqFormato"); !f.isEmpty()) c.formato = f.toInt();
    // The array counts from 0 and the control names from 1: n = 0 reads edtPesqFormato1 into
    // valoresFormato[0], and n = 14 reads edtPesqFormato15 into valoresFormato[14].
    for (int n = 0; n < 15; ++n) {
        const QLineEdit* e = edit(QStringLiteral("edtPesqFormato%1").arg(n + 1));
        // isHidden() tells whether the edit itself was hidden. isVisible() would not do, because
        // it is also false while another page is in front, and the values would then be lost from
        // the criteria.
        if (!e->isHidden()) c.valoresFormato[n] = e->text().trimmed();
    }
    c.contrato = t("edtContrato");
    c.faseProcesso = k("dblFaseProcesso");
    c.rito = k("dblRito");
    c.demanda = k("dblDemanda");
    c.esfera = k("dblEsfera");
    c.grupoEconomico = k("dblGrupoEconomico");
    c.grupoTrabalho = t("edtGrupoTrabalho");
    if (const QString tp = k("dblTipoProcesso"); !tp.isEmpty()) c.tipoProcesso = tp;
    // The single type and the dialog's list are both handed over as they stand; no precedence
    // between them is decided here. The same holds for the local and its court list.
    c.listaTipoP = m_listaTipoP;
    if (const QString l = k("dblProcLocal"); !l.isEmpty()) c.local = l;
    c.listaTribunal = m_listaTribunal;
    c.instancia = k("dblProcInstancia");
    c.numeroProcesso = t("edtProcNumero");
    c.comarca = k("dblProcComarca");
    c.uf = t("edtProcUF");
    c.possibPerda = k("dblProcPossibPerda");
    c.varas = k("dblProcVaras");
    const QComboBox* ps = combo(QStringLiteral("cbxProcStatus"));
    if (ps->currentIndex() >= 0 && ps->currentText() != QLatin1String("Todos")) c.statusProcesso = ps->currentText();
    c.valorCausa = {v("edtProcCausaIni"), v("edtProcCausaFim")};
    c.valorProvavel = {v("edtProcProvavelIni"), v("edtProcProvavelFim")};
    c.valorArbitrado = {v("edtProcArbitrarioIni"), v("edtProcArbitrarioFim")};
    c.valorFinal = {v("edtProcFinalIni"), v("edtProcFinalFim")};
    c.valorInestimavel = findChild<QCheckBox*>(QStringLiteral("cbValorInestimavel"))->isChecked();
    c.objeto = k("dblObjeto");
    c.objetoLocal = k("dblObjLocal");
    c.objetoDecisao = k("dblObjDecisao");
    c.movResponsavel = k("dblMovResponsavel");
    c.movDescricao = k("dblMovDescricao");
    c.movDecisao = k("dblMovDecisao");
    c.semMovIni = d("edtDataMov1");
    c.semMovFim = d("edtDataMov2");
    // Passed on even when it is -1 or the text beside it is empty, so the code that uses these
    // criteria has to handle an operator without text and text without an operator.
    c.relPrincipalOp = combo(QStringLiteral("cbxRelPrincipal"))->currentIndex();
    c.relPrincipal = t("edtRelPrincipal");
    c.relDependenteOp = combo(QStringLiteral("cbxRelDependente"))->currentIndex();
    c.relDependente = t("edtRelDependente");
    c.relCapturar = std::max(0, radioMarcado(rdgFiltroRelacionamento));
    return c;
}

} // namespace lavrix::reports
