// The tabs of TfrmRelatorios: the fixed filter controls under their names,
// captions, lists and defaults.
#include "reports/screens/tfrmrelatorios.h"

#include "core/session.h"
#include "reports/data/listasgerador.h"
#include "platform/ui/handlerguard.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/screens/montadorfiltros.h"
#include "reports/screens/painelfiltrodireto.h"
#include "reports/screens/painelordenacao.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::reports {

namespace {

// Turns a list of the data module into the pairs a look-up combo takes: the description comes
// first as the text shown, the code second as the value kept. The list's order is preserved, and
// an empty list gives an empty combo.
ItensLookup itensLista(ListaRelatorio lista)
{
    ItensLookup r;
    for (const ItemLista& i : dmRelatorios().lista(lista)) r << qMakePair(i.descricao, i.codigo);
    return r;
}

// Same pairing for lawyers, name first and code second. Each call goes through qryAdvogado again,
// so a page with several lawyer combos does better to hold one result, as montaPastas does for
// three of its four.
ItensLookup itensAdvogados()
{
    ItensLookup r;
    for (const AdvogadoLista& a : dmRelatorios().qryAdvogado()) r << qMakePair(a.nome, a.codigo);
    return r;
}

// LeUnidadesGerador yields the code before the description, so the pair is swapped here. Without
// the swap the combo would show codes and hand descriptions to the filter.
ItensLookup itensUnidades()
{
    ItensLookup r;
    for (const auto& [codigo, descricao] : LeUnidadesGerador(core::database())) r << qMakePair(descricao, codigo);
    return r;
}

} // namespace

// Builds the folder page from the top down through one MontadorFiltros. Controls used elsewhere by
// pointer go into members; the others are reached through their object names, so renaming one here
// means changing every place that looks it up.
QWidget* TfrmRelatorios::montaPastas()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    QLineEdit* edtCliente = m.edit(QStringLiteral("edtCliente"), QStringLiteral("Cliente (CPF/CGC)"));
    btnCliente = m.botao(QStringLiteral("btnCliente"), QStringLiteral("..."), [this] {
        // The field is written only when the picker returns a value; otherwise the typed client
        // stays. On the general screen setText also emits textChanged, so a picked client reloads
        // the accounts just as a typed one does.
        if (const auto c = ui_common::escolheCliente(edit(QStringLiteral("edtCliente"))->text(), false))
            edit(QStringLiteral("edtCliente"))->setText(*c);
    });
    m.edit(QStringLiteral("edtIdentificacao"), QStringLiteral("Identificação do Cliente"), QStringLiteral("Label11"));
    m.edit(QStringLiteral("edtSetor"), QStringLiteral("Setor de Custo"));
    m.botao(QStringLiteral("btnSetor"), QStringLiteral("..."), [this] {
        QLineEdit* e = edit(QStringLiteral("edtSetor"));
        // Unlike the client button, the result goes back without a test: whatever escolheCodigo
        // returns replaces the cost sector, and the current text is passed in as its starting
        // point.
        e->setText(ui_common::escolheCodigo(QStringLiteral("IniciaSet"), e->text()));
    });
    // The status list comes from m_perfil, so the profile has to be set before this page is built.
    // The general screen starts at -1, with no status chosen, while the variant starts on a status
    // of its own.
    m.combo(QStringLiteral("cbxStatus"), QStringLiteral("Status"), m_perfil.status, m_variante ? kStatusTodosVariante : -1);
    m.edit(QStringLiteral("edtPasta"), QStringLiteral("Número"));
    m.edit(QStringLiteral("edtDescricao"), QStringLiteral("Descrição que contenha"));
    m.edit(QStringLiteral("edtOutraParte"), QStringLiteral("Outra Parte que Contenha"));
    m.edit(QStringLiteral("edtAdvOutraParte"), QStringLiteral("Advogado de Outra Parte que Contenha"));
    m.lookup(QStringLiteral("dblResponsavel"), QStringLiteral("Responsável"), itensAdvogados());

    // The dates get a group box with a builder of their own, so their controls land inside the
    // box. The box then joins the page as one row through m.linha.
    auto* datas = new QGroupBox(QStringLiteral("Datas"), p);
    datas->setObjectName(QStringLiteral("grpDatas"));
    MontadorFiltros md(datas);
    QStringList usarData{QStringLiteral("Não Usar"), QStringLiteral("Movimentação"), QStringLiteral("Sem Movimentação"),
                         QStringLiteral("Entrada"), QStringLiteral("Saida"), QStringLiteral("Entrada do Processo")};
    // The variant drops "Entrada do Processo", index 5. Because it is the last item, indexes 0 to
    // 4 mean the same on both screens; an option appended after it would be the one removed
    // instead.
    if (m_variante) usarData.removeLast();
    // Index 0, "Não Usar", is the default, so the two dates below start out not selecting anything
    // by a date kind.
    rdgData = md.radios(QStringLiteral("rdgData"), QStringLiteral("Usar data de "), usarData, 0);
    md.data(QStringLiteral("edtDataIni"), QStringLiteral("Inicio"));
    md.data(QStringLiteral("edtDataFim"), QStringLiteral("Fim"));
    m.linha(datas);

    // One result serves the three lawyer combos that follow, which saves reading the list three
    // times.
    const ItensLookup advogados = itensAdvogados();
    m.lookup(QStringLiteral("dblAdvAssinante"), QStringLiteral("Advogados Assinantes"), advogados);
    m.lookup(QStringLiteral("dblAdvSocio"), QStringLiteral("Advogados Sócios"), advogados);
    m.lookup(QStringLiteral("dblEscritorio"), QStringLiteral("Escritório Resp/Correspondente"), advogados, QStringLiteral("Label8"));
    dblUnidade = m.lookup(QStringLiteral("dblUnidade"), QStringLiteral("Unidade"), itensUnidades());
    // This button is not created by name in this method but found among the children of the page,
    // so the line must stay after the look-up for the unit. findChild gives null when no tool
    // button has that name.
    btnUnidade = p->findChild<QToolButton*>(QStringLiteral("btnUnidade"));
    // The account list starts empty because it depends on the client. The connections at the end
    // of this method call reabreContasCliente when the client field changes or is left.
    dblContaCliente = m.lookup(QStringLiteral("dblContaCliente"), QStringLiteral("Conta Cliente"), {});
    chbRelacionamento = m.check(QStringLiteral("chbRelacionamento"), QStringLiteral("Usar relacionamento de pastas"));
    if (!m_variante)
        cbUsaApenso = m.check(QStringLiteral("cbUsaApenso"), QStringLiteral("Utiliza informações de pasta principal e apenso no relatório"), true);
    m.data(QStringLiteral("edtDataCorrecao"), QStringLiteral("Data de Término da Correção dos Valores"));
    m.fim();
    // toggled also fires when code changes the box, for example when a saved filter sets it, so
    // chbRelacionamentoClick runs then too. It does not fire when the state stays the same.
    ui::conecta(chbRelacionamento, &QCheckBox::toggled, this, [this](bool on) { chbRelacionamentoClick(on); });
    // The variant reloads the client's accounts when the field is left.
    if (m_variante) ui::conecta(edtCliente, &QLineEdit::editingFinished, this, [this] { reabreContasCliente(); });
    else ui::conecta(edtCliente, &QLineEdit::textChanged, this, [this] { reabreContasCliente(); });
    return rolagemFiltros(p);
}

// Builds the complements page. Two members depend on the screen: pnl_variossetores stays null in
// the variant and chbChecaLitis stays null on the general screen, so code shared by both has to
// test them before use.
QWidget* TfrmRelatorios::montaComplementos()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    m.edit(QStringLiteral("edtContrato"), QStringLiteral("Contrato"));
    m.botao(QStringLiteral("btnContrato"), QStringLiteral("..."), [this] {
        QLineEdit* e = edit(QStringLiteral("edtContrato"));
        // The client field belongs to the folder page. It is looked up at the click, not while
        // this page is being built, so the picker gets the client as it stands then. Without a
        // choice the contract is left as it was.
        if (const auto c = ui_common::escolheContrato(edit(QStringLiteral("edtCliente"))->text(), e->text(), false)) e->setText(*c);
    });
    // The project type and the panel laid over it while several are chosen.
    QHBoxLayout* linhaTipo = m.celula(QStringLiteral("Tipo do Projeto/Processo"));
    // A holder with a single grid cell: the combo and, on the general screen, the label both go
    // into cell 0, 0 and so occupy the same area. The zero margins keep the combo in line with the
    // other rows.
    auto* sobre = new QWidget(p);
    auto* gs = new QGridLayout(sobre);
    gs->setContentsMargins(0, 0, 0, 0);
    dblTipoProcesso = new QComboBox(sobre);
    // This combo is assembled by hand because it shares its cell with the label, so its name,
    // filter property, items and empty start are all set here.
    dblTipoProcesso->setObjectName(QStringLiteral("dblTipoProcesso"));
    dblTipoProcesso->setProperty("tipoFiltro", QStringLiteral("TDBLookupComboBox"));
    // Inside this loop the name chave is the item's code and hides the member function chave().
    for (const auto& [texto, chave] : itensLista(ListaRelatorio::TipoProcesso)) dblTipoProcesso->addItem(texto, chave);
    // Adding the first item to an empty QComboBox selects it. Without this reset the first project
    // type would be preselected and could narrow the report unasked.
    dblTipoProcesso->setCurrentIndex(-1);
    gs->addWidget(dblTipoProcesso, 0, 0);
    linhaTipo->addWidget(sobre, 1);
    // The multi-selection of project types (not in the variant).
    if (!m_variante) {
        auto* painel = new QLabel(QStringLiteral("Vários setores selecionados..."), sobre);
        painel->setObjectName(QStringLiteral("pnl_variossetores"));
        // The label is created after the combo, so it is stacked above it. The filled background
        // keeps the combo's text from showing through.
        painel->setAutoFillBackground(true);
        painel->setFrameShape(QFrame::Panel);
        // Hidden explicitly, so that showing the page does not reveal it before several types have
        // been chosen.
        painel->hide();
        pnl_variossetores = painel;
        gs->addWidget(painel, 0, 0);
        auto* multi = new QToolButton(p);
        multi->setObjectName(QStringLiteral("SpeedButton3"));
        multi->setText(QStringLiteral("..."));
        ui::conecta(multi, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
        linhaTipo->addWidget(multi);
    }
    auto* limpaTipo = new QToolButton(p);
    limpaTipo->setObjectName(QStringLiteral("btnTipoProcesso"));
    limpaTipo->setText(QStringLiteral("X"));
    limpaTipo->setToolTip(QStringLiteral("Limpar"));
    ui::conecta(limpaTipo, &QToolButton::clicked, this, [this] { btnTipoProcessoClick(); });
    linhaTipo->addWidget(limpaTipo);
    m.lookup(QStringLiteral("dblFaseProcesso"), QStringLiteral("Fase do Projeto/Processo"), itensLista(ListaRelatorio::FaseProcesso));
    m.lookup(QStringLiteral("dblRito"), QStringLiteral("Rito"), itensLista(ListaRelatorio::Rito), QStringLiteral("Label88"));
    m.lookup(QStringLiteral("dblDemanda"), QStringLiteral("Cliente é:"), itensLista(ListaRelatorio::Demanda));
    // The description serves as both text and value here, so this filter works with the sphere's
    // name and not with a code, unlike the look-ups built by itensLista.
    ItensLookup esferas;
    for (const ItemLista& i : dmRelatorios().lista(ListaRelatorio::Esfera)) esferas << qMakePair(i.descricao, i.descricao);
    m.lookup(QStringLiteral("dblEsfera"), QStringLiteral("Esferas"), esferas);
    m.lookup(QStringLiteral("dblGrupoEconomico"), QStringLiteral("Grupo Econômico"), itensLista(ListaRelatorio::GrupoCliente));
    if (m_variante) chbChecaLitis = m.check(QStringLiteral("chbChecaLitis"), QStringLiteral("Verificar o Litis Consórcio"));
    // The work group sits in a panel of its own, held in a member, so that its whole row can be
    // shown or hidden at once.
    pnlMerrow = new QWidget(p);
    pnlMerrow->setObjectName(QStringLiteral("pnlMerrow"));
    MontadorFiltros mm(pnlMerrow);
    mm.edit(QStringLiteral("edtGrupoTrabalho"), QStringLiteral("Grupo de Trabalho"));
    m.linha(pnlMerrow);
    m.fim();
    return rolagemFiltros(p);
}

// Builds the movements page. Its defaults already narrow the report: only authorised movements,
// with dates in descending order.
QWidget* TfrmRelatorios::montaMovimentacoes()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    m.lookup(QStringLiteral("dblMovResponsavel"), QStringLiteral("Responsável"), itensAdvogados());
    ItensLookup codigos;
    // The code is added to the visible text so that movements with equal descriptions can be told
    // apart. A description "Sentença" with code "12" is shown as "Sentença - 12", while the value
    // kept is still "12".
    for (const CodMovLista& c : dmRelatorios().qryCodMov())
        codigos << qMakePair(c.descricao + QStringLiteral(" - ") + c.codigo, c.codigo);
    m.lookup(QStringLiteral("dblMovDescricao"), QStringLiteral("Movimentação"), codigos);
    m.lookup(QStringLiteral("dblMovDecisao"), QStringLiteral("Decisão"), itensLista(ListaRelatorio::Decisao));
    // Default index 1 is "Somente Autorizadas". Reordering the options would change both the
    // default and the meaning of the index.
    rdgMovimentacoes = m.radios(QStringLiteral("rdgMovimentacoes"), QStringLiteral("Mostar Movimentações"),
                                {QStringLiteral("Todas"), QStringLiteral("Somente Autorizadas"), QStringLiteral("Somente não Autorizadas")}, 1);
    m.edit(QStringLiteral("edtQtdMovimentacao"), QStringLiteral("Qtd. de movimentações"))->setText(QStringLiteral("0"));
    rdgMovDatas = m.radios(QStringLiteral("rdgMovDatas"), QStringLiteral("Ordenação de datas"),
                           {QStringLiteral("Crescente"), QStringLiteral("Decrescente")}, 1);
    QHBoxLayout* h = m.celula(QStringLiteral("Somente pastas que não possuam movimentações entre"));
    // The two dates share one cell, so they are created by hand in the layout that celula returns.
    for (const char* n : {"edtDataMov1", "edtDataMov2"}) {
        auto* e = new QLineEdit(p);
        e->setObjectName(QString::fromLatin1(n));
        // With this mask QLineEdit::text() of an untouched field is "//" and not an empty string,
        // since only the blanks are removed. Code that asks whether a date was given must allow
        // for that.
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setProperty("tag", 547);
        e->setMaximumWidth(100);
        h->addWidget(e);
        // Character 10 of the name is its final digit: "edtDataMov1" gives '1' and places the word
        // "e" between the two fields, "edtDataMov2" gives '2' and adds nothing. Renaming the
        // fields can shift that position.
        if (n[10] == '1') h->addWidget(new QLabel(QStringLiteral("e"), p));
    }
    auto* limpa = new QToolButton(p);
    limpa->setObjectName(QStringLiteral("btnMovDatas"));
    limpa->setText(QStringLiteral("X"));
    limpa->setToolTip(QStringLiteral("Limpar"));
    // Both dates are cleared together, since the filter is a range. The mask stays in place, so
    // the separators remain visible.
    ui::conecta(limpa, &QToolButton::clicked, this, [this] {
        edit(QStringLiteral("edtDataMov1"))->clear();
        edit(QStringLiteral("edtDataMov2"))->clear();
    });
    h->addWidget(limpa);
    h->addStretch();
    m.fim();
    return rolagemFiltros(p);
}

// Builds the lawsuits page. Court, instance, court division and loss possibility filter by code,
// the city by its text.
QWidget* TfrmRelatorios::montaProcessos()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    m.lookup(QStringLiteral("dblProcLocal"), QStringLiteral("Local"), itensLista(ListaRelatorio::Tribunal));
    // Opens the choice of several courts, which the variant does not have; there the combo allows
    // a single court.
    if (!m_variante) m.botao(QStringLiteral("SpeedButton27"), QStringLiteral("..."), [this] { SpeedButton27Click(); });
    m.lookup(QStringLiteral("dblProcInstancia"), QStringLiteral("Instância"), itensLista(ListaRelatorio::Instancia));
    m.edit(QStringLiteral("edtProcNumero"), QStringLiteral("Número que contenha"));
    ItensLookup cidades;
    // The city name is both text and value, so the filter compares names and not codes.
    for (const ComarcaLista& c : dmRelatorios().qryComarca()) cidades << qMakePair(c.cidade, c.cidade);
    m.lookup(QStringLiteral("dblProcComarca"), QStringLiteral("Cidade/Comarca"), cidades);
    m.edit(QStringLiteral("edtProcUF"), QStringLiteral("UF"));
    // Each value range is made by one helper call that takes the caption, the label's name and the
    // names of the lower and upper fields. The four calls differ only in those names.
    faixaValoresFiltro(m, QStringLiteral("Valor da Causa Entre"), QStringLiteral("lblProcCausa"), QStringLiteral("edtProcCausaIni"),
                 QStringLiteral("edtProcCausaFim"));
    faixaValoresFiltro(m, QStringLiteral("Valor Provável entre"), QStringLiteral("lblProcProvavel"), QStringLiteral("edtProcProvavelIni"),
                 QStringLiteral("edtProcProvavelFim"));
    faixaValoresFiltro(m, QStringLiteral("Valor Arbitrado entre"), QStringLiteral("lblProcArbitrario"),
                 QStringLiteral("edtProcArbitrarioIni"), QStringLiteral("edtProcArbitrarioFim"));
    faixaValoresFiltro(m, QStringLiteral("Valor Final entre"), QStringLiteral("lblProcFinal"), QStringLiteral("edtProcFinalIni"),
                 QStringLiteral("edtProcFinalFim"));
    m.lookup(QStringLiteral("dblProcVaras"), QStringLiteral("Varas"), itensLista(ListaRelatorio::Vara));
    m.lookup(QStringLiteral("dblProcPossibPerda"), QStringLiteral("Possib. Perda"), itensLista(ListaRelatorio::ProbPerda),
             QStringLiteral("lblProcPossibPerda"));
    m.combo(QStringLiteral("cbxProcStatus"), QStringLiteral("Status Processo"),
            {QStringLiteral("ND"), QStringLiteral("Ativo"), QStringLiteral("Suspenso"), QStringLiteral("Encerrado"), QStringLiteral("Todos")}, 4);
    chbProcessoAtual = m.check(QStringLiteral("chbProcessoAtual"), QStringLiteral("Aplicar filtros somente no processo atual."));
    chbExibeAtual = m.check(QStringLiteral("chbExibeAtual"), QStringLiteral("Exibir somente o processo atual."));
    m.fim();
    return rolagemFiltros(p);
}

// Builds the objects page. The court and decision lists are the same ones used on the lawsuits and
// movements pages, but the choices here are separate controls.
QWidget* TfrmRelatorios::montaObjetos()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    m.lookup(QStringLiteral("dblObjeto"), QStringLiteral("Objeto"), itensLista(ListaRelatorio::Objetos), QStringLiteral("Label31"));
    m.lookup(QStringLiteral("dblObjLocal"), QStringLiteral("Local"), itensLista(ListaRelatorio::Tribunal));
    m.lookup(QStringLiteral("dblObjDecisao"), QStringLiteral("Decisão"), itensLista(ListaRelatorio::Decisao));
    m.fim();
    return p;
}

// Builds the page about principal and dependent folders. It starts on index 2, "Todas as pastas",
// with both name conditions empty.
QWidget* TfrmRelatorios::montaRelacionamento()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    rdgFiltroRelacionamento = m.radios(QStringLiteral("rdgFiltroRelacionamento"), QStringLiteral(" O que capturar? "),
                                       {QStringLiteral("Somente pastas principais"), QStringLiteral("Somente pastas dependentes"),
                                        QStringLiteral("Todas as pastas")},
                                       2);
    const QStringList contem{QStringLiteral("Contenha"), QStringLiteral("Não contenha")};
    // Each row yields one condition. The suffix "RelPrincipal" gives cbxRelPrincipal and
    // edtRelPrincipal, cleared by SpeedButton1. The captions hold accented text in other pages'
    // tables too, hence fromUtf8, while the plain names use fromLatin1.
    for (const auto& [legenda, sufixo, botao] :
         {std::tuple{"Capturar pastas principais cujo Nome do Tipo de Projeto/Processo:", "RelPrincipal", "SpeedButton1"},
          std::tuple{"Capturar pastas dependentes cujo Nome do Tipo de Projeto/Processo:", "RelDependente", "SpeedButton2"}}) {
        const QString s = QString::fromLatin1(sufixo);
        m.linha(new QLabel(QString::fromUtf8(legenda), p));
        QComboBox* c = m.combo(QStringLiteral("cbx") + s, QString(), contem, -1);
        QLineEdit* e = m.edit(QStringLiteral("edt") + s, QString());
        // The two pointers are captured by value because c and e end with each pass of the loop,
        // while the button may be clicked much later. Each button thus clears its own row.
        m.botao(QString::fromLatin1(botao), QStringLiteral("X"), [c, e] {
            c->setCurrentIndex(-1);
            e->clear();
        });
    }
    m.fim();
    return p;
}

// Builds the page of custom folder formats. m_formatos has to be loaded before, since the combo is
// filled from it once, here.
QWidget* TfrmRelatorios::montaFormato()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    ItensLookup formatos;
    // The format's number is kept as text because the look-up pairs hold strings; whoever reads
    // the choice has to convert it back.
    for (const FormatoPasta& f : m_formatos) formatos << qMakePair(f.descricao, QString::number(f.codigo));
    dblPesqFormato = m.lookup(QStringLiteral("dblPesqFormato"), QStringLiteral("Formato:"), formatos, {}, QStringLiteral("SpeedButton52"));
    // The clear button also adjusts the pairs, as choosing a format does.
    if (auto* b = p->findChild<QToolButton*>(QStringLiteral("SpeedButton52")))
        ui::conecta(b, &QToolButton::clicked, this, [this] { AjustaPesqFormato(); });
    // activated fires when the user picks an item, not when code calls setCurrentIndex. Clearing
    // therefore does not come through here, which is why the clear button has a connection of its
    // own.
    ui::conecta(dblPesqFormato, &QComboBox::activated, this, [this] { AjustaPesqFormato(); });
    // Fifteen label and field pairs are made in advance and hidden, numbered from 1; for n = 3
    // they are lblPesqFormato3 and edtPesqFormato3. AjustaPesqFormato adjusts them for the chosen
    // format, so a format with more parts would need a higher limit.
    for (int n = 1; n <= 15; ++n) {
        QLineEdit* e = m.edit(QStringLiteral("edtPesqFormato%1").arg(n), QString(), QStringLiteral("lblPesqFormato%1").arg(n));
        e->hide();
        // The label is found by the name given to m.edit just above, and the result is used
        // without a null test. The two name patterns must therefore stay identical.
        p->findChild<QLabel*>(QStringLiteral("lblPesqFormato%1").arg(n))->hide();
    }
    m.fim();
    return rolagemFiltros(p);
}

QWidget* TfrmRelatorios::montaTrabalhista()
{
    auto* p = new QWidget;
    MontadorFiltros m(p);
    // Each row holds the control's name, its caption and the labour record column it filters.
    // Adding a look-up takes one more row, provided the name starts with "DBLook".
    static const char* const lookups[][3] = {
        {"DBLookTipoContratacao", "Tipo de Contratação", "codigo_tipo_contratacao"},
        {"DBLookEmpregador", "Empregador", "codigo_empregador"},
        {"DBLookContratoAtivo", "Contrato Ativo", "codigo_contratoativo"},
        {"DBLookPerito", "Perito", "codigo_perito"},
        {"DBLookPeritoMedico", "Perito Médico", "codigo_peritomedico"},
        {"DBLookPeritoEngenheiro", "Perito Engenheiro", "codigo_peritoengenheiro"},
        {"DBLookPeritoContabil", "Perito Contábil", "codigo_peritocontabil"},
        {"DBLookLaudo", "Laudo", "codigo_laudo"},
        {"DBLookLaudoMedico", "Laudo Médico", "codigo_laudomedico"},
        {"DBLookLaudoEngenheiro", "Laudo Engenheiro", "codigo_laudoengenheiro"},
        {"DBLookCaracterizacao", "Caracterização", "codigo_caracterizacao"},
        {"DBLookCapacidadeLaboral", "Capacidade laboral", "codigo_capacidadelaboral"},
        {"DBLookJuizPrimeiraInsta", "Juiz 1º Instância", "codigo_juiz_primeirainsta"},
        {"DBLookRelatorSegInstancia", "Relator 2º Instância", "codigo_relator_segundainsta"},
        {"DBLookRelatorTS", "Relator de TS", "codigo_relator_TS"},
        {"DBLookSTF", "Relator de STF", "codigo_relator_STF"},
    };
    for (const auto& l : lookups) {
        const QString nome = QString::fromLatin1(l[0]);
        // The look-ups are created with empty lists, to be filled later. mid(6) cuts the prefix
        // "DBLook", so "DBLookPerito" gets the clear button "SB_LimpaPerito".
        m.lookup(nome, QString::fromUtf8(l[1]), {}, {}, QStringLiteral("SB_Limpa") + nome.mid(6));
        // Records which column belongs to the control, so that later code can go from name to
        // column. The two yes/no combos and the plain fields below are not in this map and need
        // handling of their own.
        m_colunasTrabalhistas.insert(nome, QString::fromLatin1(l[2]));
    }
    const QStringList simNao{QStringLiteral("Sim"), QStringLiteral("Não")};
    for (const auto& [nome, legenda] : {std::pair{"Cb_Nexo", "Nexo causal estabelecido "},
                                        std::pair{"Cb_Responsabilidade", "Responsabilidade Estabelecida"}}) {
        QComboBox* c = m.combo(QString::fromLatin1(nome), QString::fromUtf8(legenda), simNao, -1);
        // mid(3) cuts "Cb_", so "Cb_Nexo" gets the button "SB_LimpaNexo". Index -1 means neither
        // yes nor no, which differs from choosing "Não".
        m.botao(QStringLiteral("SB_Limpa") + QString::fromLatin1(nome).mid(3), QStringLiteral("X"), [c] { c->setCurrentIndex(-1); })
            ->setToolTip(QStringLiteral("Limpar"));
    }
    m.edit(QStringLiteral("Edt_NumeroMatricula"), QStringLiteral("Número Matrícula"));
    m.data(QStringLiteral("Msk_DataAdmissao"), QStringLiteral("Data Admissão"));
    m.data(QStringLiteral("Msk_DataDemissao"), QStringLiteral("Data Demissão"));
    m.fim();
    return rolagemFiltros(p);
}

// Builds the direct-filter page of one section and keeps its panel in m_diretos. The section must
// be 0 to 5, as it indexes both name tables and the array unchecked; section 6, the unfoldings,
// has a field list but no panel.
QWidget* TfrmRelatorios::paginaFiltroDireto(int secao)
{
    static const char* const sufixos[] = {"", "Mov", "Obj", "Dist", "Litis", "Naocli"};
    static const char* const botoes[][5] = {{"btnAdicionaFiltro", "btr", "btnLimpar", "btnParentese1", "btnParentese2"},
                                            {"Button2", "Button3", "Button4", "Button15", "Button16"},
                                            {"Button5", "Button6", "Button7", "Button17", "Button18"},
                                            {"Button8", "Button9", "Button10", "Button19", "Button20"},
                                            {"Button21", "Button22", "Button23", "Button24", "Button25"},
                                            {"Button26", "Button27", "Button28", "Button29", "Button30"}};
    NomesFiltroDireto n;
    const QString s = QString::fromLatin1(sufixos[secao]);
    // The folder section has irregular control names, so they are written out. The others follow a
    // pattern: section 2 has the suffix "Obj" and gets cbxCampoObj, edtValor1Obj and rdgTipoObj1.
    // Section 1 is the exception, with rdgTipoMov and no final 1.
    if (secao == 0) {
        n = {QStringLiteral("C_Campo"), QStringLiteral("C_oper"), QStringLiteral("C_valor"), QStringLiteral("c_v2"),
             QStringLiteral("chbNao"), QStringLiteral("c_tipo"), QStringLiteral("lstDescritivo"), QStringLiteral("lstLista"),
             {}, {}, {}, {}, {}, QStringLiteral("cbxOrdena"), {}};
    } else {
        // The names are given by position, so their order has to follow the members of
        // NomesFiltroDireto; a swapped pair would compile and name the wrong controls.
        n = {QStringLiteral("cbxCampo") + s, QStringLiteral("cbxOperador") + s, QStringLiteral("edtValor1") + s,
             QStringLiteral("edtValor2") + s, QStringLiteral("chbSimNao") + s, QStringLiteral("rdg") + s,
             QStringLiteral("lstDesc") + s, QStringLiteral("lstCod") + s, {}, {}, {}, {}, {}, QStringLiteral("cbxOrdena") + s,
             secao == 1 ? QStringLiteral("rdgTipoMov") : QStringLiteral("rdgTipo") + s + QLatin1Char('1')};
    }
    // The button names are set after the branches because each branch assigns the whole structure
    // and would wipe out names set earlier.
    n.adicionar = QString::fromLatin1(botoes[secao][0]);
    n.remover = QString::fromLatin1(botoes[secao][1]);
    n.limpar = QString::fromLatin1(botoes[secao][2]);
    n.abre = QString::fromLatin1(botoes[secao][3]);
    n.fecha = QString::fromLatin1(botoes[secao][4]);
    // The panel is created without a parent, so the caller has to place it in a tab or layout that
    // takes it over. m_diretos just points to it.
    auto* painel = new PainelFiltroDireto(n);
    m_diretos[std::size_t(secao)] = painel;
    if (m_variante && secao > 0) painel->habilitaExiste();
    // The tooltip explains two display options that belong to the movements section. The pointer
    // is tested first because a panel may lack that control.
    if (secao == 1 && painel->rdgExibe && !m_variante)
        painel->rdgExibe->setToolTip(QStringLiteral(
            "A 1ª opção exibe todas as movimentações das pastas que possuem pelo menos uma movimentação que atenda ao filtro. "
            "A 2ª opção mostra apenas as movimentações que atendam ao filtro."));
    return painel;
}

} // namespace lavrix::reports
