#include "payables/screens/tfrmrateiocusteio.h"

#include "payables/rules/rotinasrateio.h"
#include "payables/rules/debiterateio.h"
#include "payables/screens/dialogorateio.h"
#include "payables/screens/paineldadosrateio.h"
#include "payables/screens/painelreembolsorateio.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/numeros.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/tfrm_personalizar_grid.h"
#include "ui_common/regrastela.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

QLabel* rotuloTotal(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(s(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QList<LinhaRateioCusteio> apenasLinhas(const QList<LinhaRateioListada>& listadas)
{
    QList<LinhaRateioCusteio> l;
    for (const LinhaRateioListada& x : listadas) l << x.linha;
    return l;
}

} // namespace

TfrmRateioCusteio::TfrmRateioCusteio(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmRateioCusteio"));
    setWindowTitle(s("Rateios"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    gbDadosRateio = new PainelDadosRateio(this);
    topo->addWidget(gbDadosRateio, 1);
    gbReembolso = new PainelReembolsoRateio(this);
    topo->addWidget(gbReembolso);
    topo->addWidget(montaBotoes());
    v->addLayout(topo);
    v->addWidget(montaTotais());
    montaGrade();
    v->addWidget(cxGridRateios, 1);

    for (QLineEdit* e : {gbDadosRateio->edtValor_R, gbDadosRateio->edtPercentual, gbDadosRateio->edtValorBruto})
        e->installEventFilter(this);
    connect(gbDadosRateio, &PainelDadosRateio::setorDigitado, this, [this] {
        if (m_estado != Estado::Browse)
            m_rateios.defineSetor(m_idEditado, gbDadosRateio->edtSetor->text().trimmed(), m_valores);
    });

    auto* salvar = new QShortcut(QKeySequence(s("Ctrl+S")), this);
    ui::conecta(salvar, &QShortcut::activated, this, [this] {
        if (ui::confirm(s("Deseja salvar a ordem das colunas do grid de rateios?"), s("ATENÇÃO"), ui::PromptKind::Warning))
            ui_common::GravaLayoutGrid(this, cxGridRateios);
    });
    auto* restaurar = new QShortcut(QKeySequence(s("Ctrl+R")), this);
    ui::conecta(restaurar, &QShortcut::activated, this, [this] {
        if (!ui::confirm(s("Deseja realmente restaurar as colunas por padrão? \rSuas configurações serão apagadas!")))
            return;
        ui_common::LimpaLayoutGrid(this, cxGridRateios);
        ui::information(s("Favor fechar o formulário e abrir novamente para que as novas configurações sejam aplicadas !"));
    });
    ui_common::AplicaRegrasTela(this);
    ajustaEstado(Estado::Browse);
    resize(1120, 660);
}

TfrmRateioCusteio::~TfrmRateioCusteio() = default;

QWidget* TfrmRateioCusteio::montaBotoes()
{
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    btnOK = botaoRateio(w, "btnOK", s("&OK"));
    btnCancelar = botaoRateio(w, "btnCancelar", s("&Cancelar"));
    btnGravar = botaoRateio(w, "btnGravar", s("&Gravar"));
    btnInserir = botaoRateio(w, "btnInserir", s("&Inserir"));
    btnEditar = botaoRateio(w, "btnEditar", s("Editar"));
    btnApagar = botaoRateio(w, "btnApagar", s("&Apagar"));
    btnApagarTodos = botaoRateio(w, "btnApagarTodos", s("Apagar &Todos"));
    btnCustomizarGrid = botaoRateio(w, "btnCustomizarGrid", s("Customizar Grid"));
    btnExportarExcel = botaoRateio(w, "btnExportarExcel", s("Exportar para Excel"));
    for (QPushButton* b : {btnOK, btnCancelar, btnGravar, btnInserir, btnEditar, btnApagar, btnApagarTodos}) v->addWidget(b);
    v->addSpacing(12);
    v->addWidget(btnCustomizarGrid);
    v->addWidget(btnExportarExcel);
    v->addStretch(1);
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { okClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { cancelarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { gravaLinha(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { inserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { editarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { apagarClick(); });
    ui::conecta(btnApagarTodos, &QPushButton::clicked, this, [this] { apagarTodosClick(); });
    ui::conecta(btnCustomizarGrid, &QPushButton::clicked, this, [this] {
        ui_common::TFrm_Personalizar_Grid janela(this);
        janela.CarregaCxGrid(cxGridRateios, this);
        cxGridRateios->setMultiSelect(true);
    });
    ui::conecta(btnExportarExcel, &QPushButton::clicked, this, [this] { ui_common::ExportaCxGrid(cxGridRateios); });
    return w;
}

QWidget* TfrmRateioCusteio::montaTotais()
{
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    auto grupo = [&](const QString& titulo, const char* nome, QLabel*& pct, QLabel*& bruto, QLabel*& liquido,
                     const char* p, const char* b, const char* l) {
        auto* g = new QGroupBox(titulo, w);
        g->setObjectName(s(nome));
        auto* grade = new QGridLayout(g);
        pct = rotuloTotal(g, p);
        bruto = rotuloTotal(g, b);
        liquido = rotuloTotal(g, l);
        grade->addWidget(new QLabel(s("Percentual"), g), 0, 0);
        grade->addWidget(new QLabel(s("Valor Bruto"), g), 0, 1);
        grade->addWidget(new QLabel(s("Valor Líquido"), g), 0, 2);
        grade->addWidget(pct, 1, 0);
        grade->addWidget(bruto, 1, 1);
        grade->addWidget(liquido, 1, 2);
        h->addWidget(g, 1);
        return g;
    };
    gbTotalRateado = grupo(s("Total Rateado  "), "gbTotalRateado", lblRateadoPercentual, lblRateadoBruto,
                           lblRateadoLiquido, "lblRateadoPercentual", "lblRateadoBruto", "lblRateadoLiquido");
    gbTotalRatear = grupo(s("Total a Ratear  "), "gbTotalRatear", lblRatearPercentual, lblRatearBruto, lblRatearLiquido,
                          "lblRatearPercentual", "lblRatearBruto", "lblRatearLiquido");
    h->addWidget(criaGrupoFormulaRateio(w, s("Fórmula de Rateio"), cmbFormula, btnInserirFormula), 1);
    ui::conecta(btnInserirFormula, &QPushButton::clicked, this, [this] { inserirFormulaClick(); });
    return w;
}

void TfrmRateioCusteio::montaGrade()
{
    m_grade = new db::RecordSet(this);
    m_grade->addField(s("Ident_Rat"), db::ColumnType::Integer);
    for (const char* campo : {"Setor", "DescSetor", "Unidade", "DescUnidade", "TipoLan", "DescTipoLan"})
        m_grade->addField(s(campo), db::ColumnType::Text, 200);
    m_grade->addField(s("TipoCusteio"), db::ColumnType::Integer);
    for (const char* campo : {"DescTipoCusteio", "CodCusteio", "DescCusteio"}) m_grade->addField(s(campo), db::ColumnType::Text, 200);
    for (const char* campo : {"Valor_R", "ValorBruto", "Percentual"}) m_grade->addField(s(campo), db::ColumnType::Numeric);
    m_grade->open();
    cxGridRateios = new ui_common::Grid(this);
    cxGridRateios->setObjectName(s("cxGridRateios"));
    ui_common::bindGrid(cxGridRateios, m_grade,
                        {{s("Setor"), s("Cód Setor"), 50},
                         {s("DescSetor"), s("Setor"), 100},
                         {s("Unidade"), s("Cód Unidade"), 50},
                         {s("DescUnidade"), s("Unidade"), 100},
                         {s("TipoLan"), s("Cód Tipo Lançto"), 55},
                         {s("DescTipoLan"), s("Tipo de Lançamento"), 100},
                         {s("TipoCusteio"), s("Cód Tipo Und. Custeio"), 50},
                         {s("DescTipoCusteio"), s("Tipo Unidade de Custeio"), 105},
                         {s("CodCusteio"), s("Cód. Unidade Custeio"), 65},
                         {s("DescCusteio"), s("Unidade de Custeio"), 110},
                         {s("Valor_R"), s("Valor Líquido do Rateio"), 95},
                         {s("ValorBruto"), s("Valor Bruto do Rateio"), 95},
                         {s("Percentual"), s("Percentual do Rateio"), 80}});
    cxGridRateios->setFooterVisible(true);
    for (const char* campo : {"Valor_R", "ValorBruto", "Percentual"})
        cxGridRateios->updateColumn(cxGridRateios->columnByField(s(campo)), [](ui_common::GridColumn& c) {
            c.footerSum = true;
            c.mask = s("##,#####0.00");
            c.alignment = s("D");
        });
    cxGridRateios->setMultiSelect(true);
    connect(m_grade, &db::RecordSet::currentChanged, this, [this] {
        if (m_estado == Estado::Browse && !m_carregando) mostraCorrente();
    });
}

void TfrmRateioCusteio::Inicia(const core::PedidoRateio& p)
{
    Prepara(p);
    if (m_exibe) exec();
}

void TfrmRateioCusteio::Prepara(const core::PedidoRateio& p)
{
    m_origem.modo = p.modo;
    m_origem.id = p.origem;
    m_origem.tipo = p.tipo;
    m_origem.cliente = p.cliente;
    m_origem.setorPadrao = p.setorPadrao;
    m_origem.moeda = p.moeda;
    m_origem.textoConta = p.textoConta;
    m_origem.liquido = p.valorLiquido;
    m_origem.bruto = p.modo == 1 ? p.valorLiquido : p.valorBruto;
    m_origem.rateadoAoAbrir = p.rateado == 1;
    m_exibe = p.exibe;
    setWindowTitle(s("Rateios para a conta ") + p.textoConta);
    m_geralBloqueado = p.geral && !core::datamGer().LeParametroLogico(s("LivreDigitRateioGeral"));
    btnInserir->setVisible(!m_geralBloqueado);

    db::Database& db = core::database();
    cmbFormula->clear();
    for (const ItemLista& f : FormulasRateio(db, m_origem.tipo)) cmbFormula->addItem(f.descricao, f.codigo.toInt());
    cmbFormula->setCurrentIndex(-1);
    gbDadosRateio->defineCliente(m_origem.cliente);
    gbDadosRateio->preencheUnidades(UnidadesRateio(db));
    gbReembolso->preencheListas(TiposDebiteRateio(db), AdvogadosRateio(db));
    abreLinhas();
    ajustaEstado(Estado::Browse);
    if (!m_exibe) return;
    ui_common::ConfiguraGrid(cxGridRateios);
    cxGridRateios->setFooterVisible(true);
    cxGridRateios->setMultiSelect(true);
    ui_common::RestauraLayoutGrid(this, cxGridRateios);
    ui_common::AplicaRegrasTela(this);
    ui_common::DesabilitaMinimizar(this);
}

void TfrmRateioCusteio::abreLinhas()
{
    m_linhas = LeLinhasRateio(core::database(), m_origem.modo, m_origem.id);
    const int linhaAtual = m_grade->row();
    m_carregando = true;
    m_grade->emptyDataSet();
    for (const LinhaRateioListada& x : m_linhas) {
        const ValoresLinha v = valoresDaLinha(m_origem, x.linha, m_rateios);
        m_grade->appendRecord({x.linha.id, x.linha.setor, x.descSetor, x.linha.unidade, x.descUnidade, x.linha.tipoLan,
                               x.descTipoLan, x.linha.tipoCusteio > 0 ? QVariant(x.linha.tipoCusteio) : QVariant(),
                               descricaoTipoCusteio(x.linha.tipoCusteio), x.linha.codCusteio, x.descCusteio,
                               x.linha.valor.toVariant(), v.bruto.toVariant(), v.percentual.toVariant()});
    }
    if (!m_linhas.isEmpty()) m_grade->setRow(std::clamp(linhaAtual, 0, int(m_linhas.size()) - 1));
    m_carregando = false;
    recalculaTotais();
    mostraCorrente();
}

void TfrmRateioCusteio::recalculaTotais()
{
    m_totais = calculaTotais(m_origem, apenasLinhas(m_linhas), m_rateios);
    const TextosTotais t = textosTotais(m_origem, m_totais);
    lblRateadoPercentual->setText(t.rateadoPercentual);
    lblRateadoBruto->setText(t.rateadoBruto);
    lblRateadoLiquido->setText(t.rateadoLiquido);
    lblRatearPercentual->setText(t.ratearPercentual);
    lblRatearBruto->setText(t.ratearBruto);
    lblRatearLiquido->setText(t.ratearLiquido);
    const QString cor = m_totais.completo() ? s("color: blue;") : s("color: red;");
    for (QLabel* l : {lblRatearPercentual, lblRatearBruto, lblRatearLiquido}) l->setStyleSheet(cor);
}

const LinhaRateioListada* TfrmRateioCusteio::corrente() const
{
    const int r = m_grade->row();
    return r >= 0 && r < m_linhas.size() ? &m_linhas[r] : nullptr;
}

void TfrmRateioCusteio::mostraCorrente()
{
    const LinhaRateioListada* x = corrente();
    if (!x) {
        gbDadosRateio->limpa();
        gbReembolso->mostraLinha(m_origem, nullptr, {}, false);
        return;
    }
    gbDadosRateio->mostraLinha(x->linha, x->descSetor, x->descTipoLan);
    m_valores = valoresDaLinha(m_origem, x->linha, m_rateios);
    gbDadosRateio->mostraValores(m_valores);
    gbReembolso->mostraLinha(m_origem, &x->linha, m_valores.bruto, m_estado == Estado::Browse);
}

void TfrmRateioCusteio::ajustaEstado(Estado estado)
{
    m_estado = estado;
    const bool navegando = estado == Estado::Browse;
    for (QPushButton* b : {btnOK, btnInserir, btnApagar, btnApagarTodos, btnInserirFormula}) b->setEnabled(navegando);
    btnEditar->setEnabled(navegando && !m_linhas.isEmpty());
    btnCancelar->setEnabled(!navegando);
    btnGravar->setEnabled(!navegando);
    gbDadosRateio->setEnabled(!navegando && !m_geralBloqueado);
    cxGridRateios->setEnabled(navegando);
    if (!navegando) gbReembolso->mostraLinha(m_origem, corrente() ? &corrente()->linha : nullptr, m_valores.bruto, false);
}

bool TfrmRateioCusteio::confirmaBaixa(const char* fim)
{
    return confirmaAvisoBaixa(m_origem, m_perguntado, fim);
}

void TfrmRateioCusteio::inserirClick()
{
    // A new line starts without typed figures (one kept from an earlier
    // new line would make its typed amounts count as unchanged).
    m_rateios.remove(0);
    m_idEditado = 0;
    m_setorGravado.clear();
    m_valores = {};
    m_antes = {};
    LinhaRateioCusteio nova;
    nova.setor = m_origem.setorPadrao;
    gbDadosRateio->mostraLinha(nova, DescricaoSetor(core::database(), nova.setor), {});
    gbDadosRateio->mostraValores(m_valores);
    ajustaEstado(Estado::Insert);
    gbDadosRateio->edtSetor->setFocus();
}

void TfrmRateioCusteio::editarClick()
{
    const LinhaRateioListada* x = corrente();
    if (!x) return;
    if (LinhaTemDebiteFaturado(core::database(), m_origem.modo, x->linha.id)) {
        ui::warning(s("Esse rateio possui um debite já faturado, portanto, não poderá ser alterado."));
        return;
    }
    m_idEditado = x->linha.id;
    m_setorGravado = x->linha.setor;
    m_linhaAntes = x->linha;
    m_antes = valoresDaLinha(m_origem, x->linha, m_rateios);
    m_valores = m_antes;
    m_totais = semALinha(m_totais, m_antes);
    ajustaEstado(Estado::Edit);
    gbDadosRateio->edtSetor->setFocus();
}

void TfrmRateioCusteio::cancelarClick()
{
    if (m_estado == Estado::Edit) {
        m_totais = comALinha(m_totais, m_antes);
        if (m_rateios.busca(m_idEditado))
            m_rateios.grava(m_idEditado, m_setorGravado, valoresCancelados(m_origem, m_antes.liquido));
    } else if (m_estado == Estado::Insert) {
        m_rateios.remove(0);
    }
    ajustaEstado(Estado::Browse);
    mostraCorrente();
}

bool TfrmRateioCusteio::gravaLinha()
{
    if (m_estado == Estado::Browse) return true;
    LinhaRateioCusteio l = gbDadosRateio->linha();
    if (l.setor.isEmpty()) l.setor = m_origem.setorPadrao;
    if (l.tipoCusteio > 0 && l.codCusteio.trimmed().isEmpty()) {
        ui::error(s("Informe uma unidade de custeio."));
        return false;
    }
    if (!confirmaBaixa("alteração?")) return false;
    l.id = m_idEditado;
    l.valor = m_valores.liquido;
    const QString usuario = core::session().userCode;
    const QString arquivo = m_origem.arquivoAuditoria();
    const QString par1 = QString::number(m_origem.id);
    db::Database& db = core::database();
    // A changed line takes its expense along (or loses it).
    const bool comDebite = l.id != 0 && LeDebiteLinha(db, m_origem.modo, l.id).has_value();
    if (comDebite && debiteSeraExcluido(l)) ui::warning(s(MsgDebiteSeraExcluido));
    int id = 0;
    {
        db::Transaction t(db);
        core::GravaSegNaConexao(db, usuario, arquivo, l.id == 0 ? s("Inserir") : s("Editar"), par1, m_origem.textoConta,
                                l.setor, l.valor);
        if (comDebite) AcompanhaLinhaDebite(db, m_origem, m_linhaAntes, l, m_valores.bruto);
        id = GravaLinhaRateio(db, m_origem.modo, m_origem.id, l);
        core::GravaSegNaConexao(db, usuario, arquivo, s("Gravar"), par1, m_origem.textoConta, l.setor, l.valor);
        t.commit();
    }
    m_alterado = true;
    if (cmbFormula->currentIndex() < 0 && !m_rateios.vazio() && l.id == 0) m_rateios.renumera(0, id);
    ajustaEstado(Estado::Browse);
    abreLinhas();
    m_grade->locate(s("Ident_Rat"), id);
    ajustaEstado(Estado::Browse);
    return true;
}

void TfrmRateioCusteio::apagarClick()
{
    const LinhaRateioListada* x = corrente();
    if (!x) return;
    const LinhaRateioCusteio linha = x->linha;
    if (!ui::confirm(s("Deseja realmente apagar esse rateio?"), {}, ui::PromptKind::Warning)) return;
    if (!confirmaBaixa("exclusão?")) return;
    db::Database& db = core::database();
    if (LinhaTemDebiteFaturado(db, m_origem.modo, linha.id)) {
        ui::warning(s("Esse rateio possui um debite já faturado, portanto, não poderá ser excluído."));
        return;
    }
    if (!m_origem.pagamento() && !ui::confirm(perguntaFichasLinha(), {}, ui::PromptKind::Warning)) return;
    {
        db::Transaction t(db);
        ApagaDadosLinhaRateio(db, m_origem, linha, core::session().userCode, QDateTime::currentDateTime());
        ApagaLinhaRateio(db, m_origem.modo, linha.id);
        t.commit();
    }
    m_rateios.remove(linha.id);
    TRateios refeito;
    for (const LinhaRateioListada& y : m_linhas)
        if (y.linha.id != linha.id) refeito.grava(y.linha.id, y.linha.setor, valoresDaLinha(m_origem, y.linha, m_rateios));
    m_rateios = refeito;
    m_alterado = true;
    abreLinhas();
    ajustaEstado(Estado::Browse);
    if (m_linhas.isEmpty()) gbDadosRateio->mostraZeros();
}

void TfrmRateioCusteio::apagarTodosClick()
{
    if (m_linhas.isEmpty()) return;
    if (!confirmaBaixa("exclusão?")) return;
    if (ApagaTodosRateios(core::database(), m_origem, true) == ResultadoApagaTodos::Apagado) m_alterado = true;
    m_rateios.limpa();
    abreLinhas();
    ajustaEstado(Estado::Browse);
    gbDadosRateio->mostraZeros();
}

void TfrmRateioCusteio::inserirFormulaClick()
{
    const std::optional<int> escolhida = formulaRateioConfirmada(
        cmbFormula, m_origem,
        s("Já existem rateios para esta CPR. Clique em \"Apagar Todos\" para excluir os rateios e tente novamente."),
        [this](const char* fim) { return confirmaBaixa(fim); });
    if (!escolhida) return;
    db::Database& db = core::database();
    const int formula = *escolhida;
    const QList<LinhaRateioCusteio> linhas = linhasDaFormula(DetalhesFormula(db, formula), m_origem.liquido);
    const QString usuario = core::session().userCode;
    const QString arquivo = m_origem.arquivoAuditoria();
    const QString par1 = QString::number(m_origem.id);
    {
        db::Transaction t(db);
        for (const LinhaRateioCusteio& l : linhas) {
            core::GravaSegNaConexao(db, usuario, arquivo, s("Inserir"), par1, m_origem.textoConta, l.setor, l.valor);
            GravaLinhaRateio(db, m_origem.modo, m_origem.id, l);
            core::GravaSegNaConexao(db, usuario, arquivo, s("Gravar"), par1, m_origem.textoConta, l.setor, l.valor);
        }
        t.commit();
    }
    m_alterado = true;
    abreLinhas();
    ajustaEstado(Estado::Browse);
}

void TfrmRateioCusteio::okClick()
{
    const Currency soma = SomaRateio(core::database(), m_origem.modo, m_origem.id);
    if (okRecusado(!m_linhas.isEmpty(), soma, m_origem.liquido)) {
        ui::warning(s(MsgOkNaoTotaliza));
        return;
    }
    if (!gravaLinha()) return;
    close();
}

bool TfrmRateioCusteio::fechamento()
{
    db::Database& db = core::database();
    const Currency soma = SomaRateio(db, m_origem.modo, m_origem.id);
    switch (verificaFechamento(soma, m_origem.liquido, m_origem.rateadoAoAbrir)) {
    case Fechamento::Impossivel: ui::error(s(MsgFechamentoImpossivel)); return false;
    case Fechamento::PerguntaSemRateio:
        if (!ui::confirm(s(MsgManterSemRateio), {}, ui::PromptKind::Warning)) return false;
        break;
    case Fechamento::Aceito: break;
    }
    const bool temLinhas = TemLinhasRateio(db, m_origem.modo, m_origem.id);
    DefineIdentRate(db, m_origem.modo, m_origem.id, temLinhas ? 1 : 0);
    m_resultado = true;
    if (!m_origem.pagamento() && m_alterado) {
        const bool comissoes = !ComissoesDaCPR(db, m_origem.id).isEmpty()
                               && ui::confirm(s("Deseja atualizar o rateio das comissões relacionadas a essa CPR?"));
        const bool baixas = !BaixasDaCPR(db, m_origem.id).isEmpty()
                            && ui::confirm(s("Deseja atualizar o rateio das baixas relacionadas a essa CPR?"));
        PropagaRateio(db, m_origem.id, comissoes, baixas);
    }
    return true;
}

void TfrmRateioCusteio::closeEvent(QCloseEvent* event)
{
    fechaDialogoRateio(this, event, m_exibe, [this] {
        if (m_estado != Estado::Browse) cancelarClick();
        return fechamento();
    });
}

void TfrmRateioCusteio::reject()
{
    close();
}

void TfrmRateioCusteio::keyPressEvent(QKeyEvent* event)
{
    // Enter moves to the next control; a focused button still takes it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !qobject_cast<QAbstractButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmRateioCusteio::eventFilter(QObject* watched, QEvent* event)
{
    PainelDadosRateio* d = gbDadosRateio;
    if (watched == d->edtPercentual && event->type() == QEvent::FocusIn) m_textoEntradaPercentual = d->edtPercentual->text();
    if (event->type() != QEvent::FocusOut) return QDialog::eventFilter(watched, event);
    // Leaving one of the three amounts: the other two follow. Losing the
    // window's focus or a popup is not leaving.
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return false;
    if (watched == d->edtValor_R) ui::executa(this, [this] { saiLiquido(); });
    else if (watched == d->edtPercentual) ui::executa(this, [this] { saiPercentual(); });
    else if (watched == d->edtValorBruto) ui::executa(this, [this] { saiBruto(); });
    return false;
}

void TfrmRateioCusteio::aplicaValores(const std::optional<ValoresLinha>& valores)
{
    if (valores) {
        m_valores = *valores;
        if (!m_valores.liquido.isZero() || !m_valores.percentual.isZero() || !m_valores.bruto.isZero())
            m_rateios.grava(m_idEditado, gbDadosRateio->edtSetor->text().trimmed(), m_valores);
    }
    gbDadosRateio->mostraValores(m_valores);
}

void TfrmRateioCusteio::saiLiquido()
{
    if (m_estado == Estado::Browse) return;
    const Currency v = core::TextoParaNumero(gbDadosRateio->edtValor_R->text());
    aplicaValores(aoSairLiquido(m_origem, m_totais, v, m_rateios.busca(m_idEditado)));
}

void TfrmRateioCusteio::saiPercentual()
{
    if (m_estado == Estado::Browse) return;
    QLineEdit* e = gbDadosRateio->edtPercentual;
    if (percentualComMaisDeDuasCasas(e->text())) {
        ui::information(s(MsgPercentualCasas));
        QTimer::singleShot(0, e, [e] { e->setFocus(); });
        throw ui::Abort();
    }
    const std::optional<Currency> lido = lePercentualDigitado(e->text());
    if (!lido) ui::error(s(MsgPercentualInvalido));
    const bool alterado = e->text() != m_textoEntradaPercentual;
    aplicaValores(aoSairPercentual(m_origem, m_totais, lido.value_or(Currency()), alterado, m_valores.percentual,
                                   m_rateios.busca(m_idEditado)));
}

void TfrmRateioCusteio::saiBruto()
{
    if (m_estado == Estado::Browse) return;
    const std::optional<Currency> lido = lePercentualDigitado(gbDadosRateio->edtValorBruto->text());
    if (!lido) ui::error(s(MsgBrutoInvalido));
    aplicaValores(aoSairBruto(m_origem, m_totais, lido.value_or(Currency()), m_rateios.busca(m_idEditado)));
}

} // namespace lavrix::payables
