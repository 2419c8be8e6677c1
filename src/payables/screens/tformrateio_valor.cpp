#include "payables/screens/tformrateio_valor.h"

#include "payables/data/baixas.h"
#include "payables/rules/rateiovalor.h"
#include "payables/rules/rotinasrateio.h"
#include "payables/screens/dialogorateio.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/numeros.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/regrastela.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

QLabel* rotuloRateioValor(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(s(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}

} // namespace

TFormRateio_Valor::TFormRateio_Valor(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("FormRateio_Valor"));
    setWindowTitle(s("Rateio"));
    auto* v = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(s("Valor da Conta :"), this));
    lblValorConta = rotuloRateioValor(this, "lblValorConta");
    topo->addWidget(lblValorConta);
    topo->addStretch(1);
    topo->addWidget(criaGrupoFormulaRateio(this, s("Inserir Fórmula de Rateio"), cmbFormula, btnInserirFormula));
    v->addLayout(topo);

    auto* linha = new QHBoxLayout;
    auto* dados = new QFormLayout;
    cmbSetor = new QComboBox(this);
    cmbSetor->setObjectName(s("cmbSetor"));
    cmbSetor->setMinimumWidth(240);
    edtValor = new QLineEdit(this);
    edtValor->setObjectName(s("edtValor"));
    edtValor->setAlignment(Qt::AlignRight);
    dados->addRow(s("Setor"), cmbSetor);
    dados->addRow(s("Valor"), edtValor);
    linha->addLayout(dados, 1);
    linha->addWidget(montaBotoes());
    v->addLayout(linha);

    m_grade = new db::RecordSet(this);
    m_grade->addField(s("Ident_Rat"), db::ColumnType::Integer);
    for (const char* campo : {"Setor", "DescSetor", "Valor", "Percentual"}) m_grade->addField(s(campo), db::ColumnType::Text, 200);
    m_grade->open();
    grdRateio = new ui_common::Grid(this);
    grdRateio->setObjectName(s("grdRateio"));
    ui_common::bindGrid(grdRateio, m_grade,
                        {{s("DescSetor"), s("Setor"), 220}, {s("Valor"), s("Valor"), 120}, {s("Percentual"), s("Percentual"), 90}});
    for (const char* campo : {"Valor", "Percentual"})
        grdRateio->updateColumn(grdRateio->columnByField(s(campo)), [](ui_common::GridColumn& c) { c.alignment = s("D"); });
    v->addWidget(grdRateio, 1);

    auto* totais = new QHBoxLayout;
    totais->addStretch(1);
    totais->addWidget(new QLabel(s("Total Inserido :"), this));
    lblTotalInserido = rotuloRateioValor(this, "lblTotalInserido");
    totais->addWidget(lblTotalInserido);
    totais->addSpacing(16);
    totais->addWidget(new QLabel(s("Diferença :"), this));
    lblDiferenca = rotuloRateioValor(this, "lblDiferenca");
    totais->addWidget(lblDiferenca);
    v->addLayout(totais);

    connect(m_grade, &db::RecordSet::currentChanged, this, [this] {
        if (m_estado == Estado::Browse) mostraCorrente();
    });
    ui::conecta(cmbSetor, &QComboBox::activated, this, [this] { setorEscolhido(); });
    ui::conecta(edtValor, &QLineEdit::textEdited, this, [this] { comecaEdicao(); });
    ui::conecta(btnInserirFormula, &QPushButton::clicked, this, [this] { inserirFormulaClick(); });
    ui_common::AplicaRegrasTela(this);
    ajustaEstado(Estado::Browse);
    resize(640, 460);
}

TFormRateio_Valor::~TFormRateio_Valor() = default;

QWidget* TFormRateio_Valor::montaBotoes()
{
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    btnOK = botaoRateio(w, "btnOK", s("&OK"));
    btnCancela = botaoRateio(w, "btnCancela", s("&Cancela"));
    btnGravar = botaoRateio(w, "btnGravar", s("&Gravar"));
    btnInserir = botaoRateio(w, "btnInserir", s("&Inserir"));
    btnApagar = botaoRateio(w, "btnApagar", s("&Apagar"));
    btnApagarTodas = botaoRateio(w, "btnApagarTodas", s("Apagar &Todas"));
    for (QPushButton* b : {btnOK, btnCancela, btnGravar, btnInserir, btnApagar, btnApagarTodas}) v->addWidget(b);
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { okClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { cancelaClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { gravaLinha(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { inserirClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { apagarClick(); });
    ui::conecta(btnApagarTodas, &QPushButton::clicked, this, [this] { apagarTodasClick(); });
    return w;
}

void TFormRateio_Valor::inicia(const core::PedidoRateio& p)
{
    prepara(p);
    if (m_exibe) exec();
}

void TFormRateio_Valor::prepara(const core::PedidoRateio& p)
{
    m_registros = p.registros;
    m_origem.modo = p.modo;
    m_origem.id = p.registros.isEmpty() ? p.origem : p.registros.first();
    m_origem.tipo = p.tipo;
    m_origem.cliente = p.cliente;
    m_origem.setorPadrao = p.setorPadrao;
    m_origem.moeda = p.moeda;
    m_origem.textoConta = p.textoConta;
    m_origem.liquido = p.valorLiquido;
    m_origem.bruto = p.valorBruto;
    m_origem.rateadoAoAbrir = p.rateado == 1;
    m_geral = p.geral;
    m_exibe = p.exibe;
    setWindowTitle(s("Rateio para a Conta ") + p.textoConta);
    lblValorConta->setText(p.valorLiquido.toBr(2));
    m_somenteLeitura = p.geral && !core::datamGer().LeParametroLogico(s("LivreDigitRateioGeral"));
    btnInserir->setVisible(!m_somenteLeitura);
    for (QLabel* l : {lblTotalInserido, lblDiferenca}) l->setVisible(m_registros.isEmpty());

    db::Database& db = core::database();
    cmbFormula->clear();
    for (const ItemLista& f : FormulasRateio(db, m_origem.tipo)) cmbFormula->addItem(f.descricao, f.codigo.toInt());
    cmbFormula->setCurrentIndex(-1);
    m_setores = SetoresRateio(db);
    ajustaEstado(Estado::Browse);
    abreLinhas();
    if (m_exibe) ui_common::DesabilitaMinimizar(this);
}

void TFormRateio_Valor::abreLinhas()
{
    m_linhas = LinhasRateio(core::database(), m_origem.modo, m_origem.id);
    // By origin and sector.
    std::stable_sort(m_linhas.begin(), m_linhas.end(), [](const auto& a, const auto& b) { return a.setor < b.setor; });
    const int linhaAtual = m_grade->row();
    m_grade->emptyDataSet();
    for (const LinhaRateioCusteio& l : m_linhas) {
        QString desc;
        for (const ItemLista& x : m_setores)
            if (x.codigo == l.setor) desc = x.descricao;
        m_grade->appendRecord({l.id, l.setor, desc, m_origem.moeda + s(" ") + l.valor.toBr(2),
                               textoPercentualValor(l.valor, m_origem.liquido)});
    }
    if (!m_linhas.isEmpty()) m_grade->setRow(std::clamp(linhaAtual, 0, int(m_linhas.size()) - 1));
    recalculaRotulos();
    mostraCorrente();
}

void TFormRateio_Valor::recalculaRotulos()
{
    const Currency soma = SomaRateio(core::database(), m_origem.modo, m_origem.id);
    const Currency diferenca = diferencaValor(soma, m_origem.liquido);
    lblTotalInserido->setText(soma.toBr(2));
    lblDiferenca->setText(diferenca.toBr(2));
    lblDiferenca->setStyleSheet(diferenca.isZero() ? s("color: black;") : s("color: red;"));
}

void TFormRateio_Valor::preencheSetores(bool soAtivos)
{
    const QString atual = cmbSetor->currentData().toString();
    m_preenchendo = true;
    cmbSetor->clear();
    for (const ItemLista& x : m_setores)
        if (!soAtivos || x.ativo || x.codigo == atual) cmbSetor->addItem(x.descricao, x.codigo);
    cmbSetor->setCurrentIndex(cmbSetor->findData(atual));
    m_preenchendo = false;
}

const LinhaRateioCusteio* TFormRateio_Valor::corrente() const
{
    const int r = m_grade->row();
    return r >= 0 && r < m_linhas.size() ? &m_linhas[r] : nullptr;
}

void TFormRateio_Valor::mostraCorrente()
{
    const LinhaRateioCusteio* l = corrente();
    m_preenchendo = true;
    cmbSetor->setCurrentIndex(l ? cmbSetor->findData(l->setor) : -1);
    edtValor->setText(l ? l->valor.toBr(2) : QString());
    m_preenchendo = false;
}

void TFormRateio_Valor::ajustaEstado(Estado estado)
{
    m_estado = estado;
    const bool navegando = estado == Estado::Browse;
    preencheSetores(!navegando);
    btnOK->setEnabled(true);
    btnApagar->setEnabled(navegando);
    btnApagarTodas->setEnabled(navegando);
    btnInserir->setEnabled(navegando);
    btnGravar->setEnabled(!navegando);
    btnCancela->setEnabled(!navegando);
    btnInserirFormula->setEnabled(navegando);
    cmbSetor->setEnabled(!m_somenteLeitura);
    edtValor->setReadOnly(m_somenteLeitura);
    grdRateio->setEnabled(navegando);
}

bool TFormRateio_Valor::confirmaBaixa(const char* fim)
{
    return confirmaAvisoBaixa(m_origem, m_perguntado, fim);
}

// Typing into the line while browsing edits the current one (a new one
// when there is none).
void TFormRateio_Valor::comecaEdicao()
{
    if (m_estado != Estado::Browse || m_somenteLeitura) return;
    const LinhaRateioCusteio* l = corrente();
    m_idEditado = l ? l->id : 0;
    m_setorGravado = l ? l->setor : QString();
    ajustaEstado(l ? Estado::Edit : Estado::Insert);
}

void TFormRateio_Valor::setorEscolhido()
{
    if (m_preenchendo) return;
    const QString setor = cmbSetor->currentData().toString();
    if (!setor.isEmpty() && SetorAtivo(core::database(), setor) == std::optional<bool>(false)) {
        ui::warning(s(MsgSetorInativoValor));
        if (m_estado != Estado::Browse) cancelaClick();
        else mostraCorrente();
        return;
    }
    comecaEdicao();
}

void TFormRateio_Valor::inserirClick()
{
    m_idEditado = 0;
    m_setorGravado.clear();
    ajustaEstado(Estado::Insert);
    m_preenchendo = true;
    cmbSetor->setCurrentIndex(-1);
    edtValor->clear();
    m_preenchendo = false;
    cmbSetor->setFocus();
}

void TFormRateio_Valor::cancelaClick()
{
    ajustaEstado(Estado::Browse);
    abreLinhas();
}

bool TFormRateio_Valor::gravaLinha()
{
    if (m_estado == Estado::Browse) return true;
    const QString setor = cmbSetor->currentData().toString();
    const Currency valor = Currency::parseBr(edtValor->text().trimmed()).value_or(Currency());
    db::Database& db = core::database();
    const QString recusa = verificaLinhaValor(db, m_origem, m_idEditado, setor, m_setorGravado, valor);
    if (!recusa.isEmpty()) {
        ui::warning(recusa);
        return false;
    }
    if (!confirmaBaixa("alteração?")) return false;
    const int id = GravaLinhaValor(db, m_origem, LinhaRateioCusteio{m_idEditado, setor, {}, {}, 0, {}, valor});
    m_alterado = true;
    ajustaEstado(Estado::Browse);
    abreLinhas();
    m_grade->locate(s("Ident_Rat"), id);
    return true;
}

void TFormRateio_Valor::apagarClick()
{
    const LinhaRateioCusteio* x = corrente();
    if (!x) {
        ui::warning(s("Não há registro selecionado."));
        return;
    }
    const LinhaRateioCusteio linha = *x;
    if (!ui::confirm(s("Apagar este registro?"))) return;
    if (!confirmaBaixa("exclusão?")) return;
    if (!m_origem.pagamento() && !ui::confirm(perguntaFichasLinha(), {}, ui::PromptKind::Warning)) return;
    ApagaLinhaValor(core::database(), m_origem, linha, core::session().userCode, QDateTime::currentDateTime());
    m_alterado = true;
    abreLinhas();
}

void TFormRateio_Valor::apagarTodasClick()
{
    if (m_linhas.isEmpty()) {
        ui::warning(s("Não há registro selecionado."));
        return;
    }
    if (!confirmaBaixa("exclusão?")) return;
    if (!m_origem.pagamento() && !ui::confirm(perguntaFichasTodos(), {}, ui::PromptKind::Warning)) return;
    if (!core::Confirma(s(MsgApagarTodasValor))) return;
    if (ApagaTodasValor(core::database(), m_origem, core::session().userCode, QDateTime::currentDateTime()))
        m_alterado = true;
    else
        ui::error(s(MsgErroApagarValor));
    abreLinhas();
}

void TFormRateio_Valor::inserirFormulaClick()
{
    const std::optional<int> escolhida =
        formulaRateioConfirmada(cmbFormula, m_origem, s(MsgFormulaExistente), [this](const char* fim) { return confirmaBaixa(fim); });
    if (!escolhida) return;
    db::Database& db = core::database();
    const int formula = *escolhida;
    AplicaFormulaValor(db, m_origem, formula, m_geral, m_geral ? m_registros : QList<int>{}, core::session().userCode,
                       QDateTime::currentDateTime());
    m_alterado = true;
    abreLinhas();
    if (m_geral && !m_registros.isEmpty()) ui::information(s("Processo finalizado!"));
}

void TFormRateio_Valor::okClick()
{
    if (!gravaLinha()) return;
    close();
}

bool TFormRateio_Valor::fechamento()
{
    db::Database& db = core::database();
    const Currency soma = SomaRateio(db, m_origem.modo, m_origem.id);
    if (!m_linhas.isEmpty() && !diferencaValor(soma, m_origem.liquido).isZero()) {
        ui::warning(s(MsgNaoTotalizaValor));
        return false;
    }
    if (m_geral && m_alterado && !m_origem.pagamento() && !BaixasDaCPR(db, m_origem.id).isEmpty()
        && ui::confirm(s(MsgAtualizaBaixas)))
        AtualizaBaixasValor(db, m_origem.id, m_origem.liquido);
    if (m_registros.isEmpty()) {
        switch (verificaFechamento(soma, m_origem.liquido, m_origem.rateadoAoAbrir)) {
        case Fechamento::Impossivel: ui::error(s(MsgImpossivelValor)); return false;
        case Fechamento::PerguntaSemRateio:
            if (!core::Confirma(s(MsgSemRateioValor))) return false;
            break;
        case Fechamento::Aceito: break;
        }
        const bool temValor = soma > Currency();
        if (temValor != m_origem.rateadoAoAbrir) {
            DefineIdentRate(db, m_origem.modo, m_origem.id, temValor ? 1 : 0);
            m_resultado = true;
        }
        // Only the commissions are offered; they take the sector and value of each line.
        if (!m_origem.pagamento() && m_alterado && !ComissoesDaCPR(db, m_origem.id).isEmpty()
            && ui::confirm(s("Deseja atualizar o rateio das comissões relacionadas a essa CPR?")))
            PropagaRateio(db, m_origem.id, true, false, true);
    } else if (m_alterado) {
        // The records of the list were rewritten: the opener reads them again.
        m_resultado = true;
    }
    return true;
}

void TFormRateio_Valor::closeEvent(QCloseEvent* event)
{
    fechaDialogoRateio(this, event, m_exibe, [this] {
        if (m_estado != Estado::Browse) cancelaClick();
        return fechamento();
    });
}

void TFormRateio_Valor::reject()
{
    close();
}

} // namespace lavrix::payables
