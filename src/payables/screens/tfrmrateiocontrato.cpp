#include "payables/screens/tfrmrateiocontrato.h"

#include "payables/data/rateiocontratos.h"
#include "payables/rules/rateiocontrato.h"
#include "payables/screens/dialogorateio.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

TfrmRateioContrato::TfrmRateioContrato(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmRateioContrato"));
    setWindowTitle(s("Rateio por Contratos"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* v = new QVBoxLayout(this);
    auto* dados = new QGridLayout;
    edtContrato = new QLineEdit(this);
    edtContrato->setObjectName(s("edtContrato"));
    btnContrato = new QToolButton(this);
    btnContrato->setObjectName(s("btnContrato"));
    btnContrato->setText(s("..."));
    edtValor = new QLineEdit(this);
    edtValor->setObjectName(s("edtValor"));
    edtValor->setAlignment(Qt::AlignRight);
    dados->addWidget(new QLabel(s("Contrato"), this), 0, 0);
    dados->addWidget(edtContrato, 0, 1);
    dados->addWidget(btnContrato, 0, 2);
    dados->addWidget(new QLabel(s("Valor"), this), 1, 0);
    dados->addWidget(edtValor, 1, 1);
    v->addLayout(dados);

    auto* botoes = new QHBoxLayout;
    btnInserir = botaoRateio(this, "btnInserir", s("&Inserir"));
    btnGravar = botaoRateio(this, "btnGravar", s("&Gravar"));
    btnApagar = botaoRateio(this, "btnApagar", s("&Apagar"));
    btnApagarTodos = botaoRateio(this, "btnApagarTodos", s("Apagar &Todos"));
    btnCancela = botaoRateio(this, "btnCancela", s("&Cancela"));
    for (QPushButton* b : {btnInserir, btnGravar, btnApagar, btnApagarTodos, btnCancela}) botoes->addWidget(b);
    v->addLayout(botoes);

    m_grade = new db::RecordSet(this);
    m_grade->addField(s("Codigo"), db::ColumnType::Integer);
    m_grade->addField(s("CodContrato"), db::ColumnType::Text, 30);
    m_grade->addField(s("Valor"), db::ColumnType::Numeric);
    m_grade->open();
    grdContratos = new ui_common::Grid(this);
    grdContratos->setObjectName(s("grdContratos"));
    ui_common::bindGrid(grdContratos, m_grade, {{s("CodContrato"), s("Código do Contrato"), 160}, {s("Valor"), s("Valor"), 120}});
    grdContratos->updateColumn(grdContratos->columnByField(s("Valor")), [](ui_common::GridColumn& c) {
        c.mask = s("#,##0.00");
        c.alignment = s("D");
    });
    v->addWidget(grdContratos, 1);

    auto* totais = new QHBoxLayout;
    totais->addWidget(new QLabel(s("Total Inserido :"), this));
    lblTotalInserido = new QLabel(this);
    lblTotalInserido->setObjectName(s("lblTotalInserido"));
    lblTotalInserido->setMinimumWidth(100);
    totais->addWidget(lblTotalInserido);
    totais->addStretch(1);
    totais->addWidget(new QLabel(s("Diferença :"), this));
    lblDiferenca = new QLabel(this);
    lblDiferenca->setObjectName(s("lblDiferenca"));
    lblDiferenca->setMinimumWidth(100);
    totais->addWidget(lblDiferenca);
    v->addLayout(totais);

    // Typing into the share while browsing edits it (or appends one).
    for (QLineEdit* e : {edtContrato, edtValor}) ui::conecta(e, &QLineEdit::textEdited, this, [this] { comecaEdicao(); });
    connect(m_grade, &db::RecordSet::currentChanged, this, [this] {
        if (!m_editando) mostraCorrente();
    });
    ui::conecta(btnContrato, &QToolButton::clicked, this, [this] { escolheContrato(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { inserirClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { gravarClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { cancelaClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { apagarClick(); });
    ui::conecta(btnApagarTodos, &QPushButton::clicked, this, [this] { apagarTodosClick(); });
    ui_common::AplicaRegrasTela(this);
    ajustaEstado(false);
    resize(460, 380);
}

TfrmRateioContrato::~TfrmRateioContrato() = default;

void TfrmRateioContrato::Inicia(const QString& cliente, int cprIdent, Currency valor)
{
    m_cliente = cliente;
    m_cpr = cprIdent;
    m_valor = valor;
    abreCotas();
}

void TfrmRateioContrato::abreCotas()
{
    db::Database& db = core::database();
    const int linhaAtual = m_grade->row();
    m_grade->emptyDataSet();
    const QList<CotaContrato> cotas = CotasContrato(db, m_cpr);
    for (const CotaContrato& c : cotas) m_grade->appendRecord({c.codigo, c.contrato, c.valor.toVariant()});
    if (!cotas.isEmpty()) m_grade->setRow(std::clamp(linhaAtual, 0, int(cotas.size()) - 1));
    const Currency soma = SomaCotasContrato(db, m_cpr);
    lblTotalInserido->setText(soma.toBr(2));
    lblDiferenca->setText((m_valor - soma).toBr(2));
    lblDiferenca->setStyleSheet(soma == m_valor ? s("color: black;") : s("color: red;"));
    mostraCorrente();
}

void TfrmRateioContrato::mostraCorrente()
{
    const bool tem = m_grade->row() >= 0 && !m_grade->isEmpty();
    m_preenchendo = true;
    edtContrato->setText(tem ? m_grade->value(s("CodContrato")).toString() : QString());
    edtValor->setText(tem ? Currency::fromVariant(m_grade->value(s("Valor"))).toBr(2) : QString());
    m_preenchendo = false;
}

void TfrmRateioContrato::ajustaEstado(bool editando)
{
    m_editando = editando;
    btnGravar->setEnabled(editando);
    btnCancela->setEnabled(editando);
    btnApagar->setEnabled(!editando);
    grdContratos->setEnabled(!editando);
}

// Entering the share while browsing edits the current one, or appends one
// when there is none.
void TfrmRateioContrato::comecaEdicao()
{
    if (m_editando || m_preenchendo) return;
    m_codigoEditado = m_grade->isEmpty() ? 0 : m_grade->value(s("Codigo")).toInt();
    ajustaEstado(true);
}

void TfrmRateioContrato::inserirClick()
{
    m_codigoEditado = 0;
    ajustaEstado(true);
    m_preenchendo = true;
    edtContrato->clear();
    edtValor->clear();
    m_preenchendo = false;
    edtContrato->setFocus();
}

void TfrmRateioContrato::gravarClick()
{
    if (!m_editando) return;
    const QString contrato = edtContrato->text().trimmed();
    db::Database& db = core::database();
    // The share names a contract of the record's client (the table's key
    // refuses any other one).
    if (!ContratoDoCliente(db, contrato, m_cliente)) {
        ui::warning(s(MsgContratoDoCliente));
        return;
    }
    const Currency valor = Currency::parseBr(edtValor->text().trimmed()).value_or(Currency());
    const int codigo = GravaCotaContrato(db, m_cpr, CotaContrato{m_codigoEditado, contrato, valor});
    ajustaEstado(false);
    abreCotas();
    m_grade->locate(s("Codigo"), codigo);
}

void TfrmRateioContrato::cancelaClick()
{
    ajustaEstado(false);
    abreCotas();
}

void TfrmRateioContrato::apagarClick()
{
    if (m_grade->isEmpty()) return;
    if (!ui::confirm(s("Apagar este registro?"))) return;
    ApagaCotaContrato(core::database(), m_grade->value(s("Codigo")).toInt());
    abreCotas();
}

void TfrmRateioContrato::apagarTodosClick()
{
    if (!core::Confirma(s(MsgApagarTodosContratos))) return;
    try {
        ApagaCotasContrato(core::database(), m_cpr);
    } catch (const db::DbError&) {
        ui::error(s(MsgErroApagarContratos));
    }
    ajustaEstado(false);
    abreCotas();
}

void TfrmRateioContrato::escolheContrato()
{
    comecaEdicao();
    const bool ativos = core::datamGer().LeParametroLogico(s("IniciaContrato"));
    if (const std::optional<QString> c = ui_common::escolheContrato(m_cliente, edtContrato->text(), ativos))
        edtContrato->setText(*c);
}

void TfrmRateioContrato::closeEvent(QCloseEvent* event)
{
    bool fecha = false;
    ui::executa(this, [&] {
        const int modo = core::datamGer().LeParametroInteiro(s("TruncRetencoesImpostos"));
        if (fechamentoContratoRecusado(SomaCotasContrato(core::database(), m_cpr), m_valor, modo)) {
            ui::error(s(MsgContratoNaoFecha));
            return;
        }
        fecha = true;
    });
    if (!fecha) {
        event->ignore();
        return;
    }
    event->accept();
}

void TfrmRateioContrato::reject()
{
    close();
}

bool TfrmRateioContrato::IniciaRegistro(int cprIdent)
{
    if (cprIdent <= 0) return false;
    const std::optional<RegistroContrato> registro = LeRegistroContrato(core::database(), cprIdent);
    if (!registro) return false;
    Inicia(registro->cliente, cprIdent, registro->valor);
    return true;
}

QWidget* criaTelaRateioContrato(QWidget* pai, const ui_common::ScreenRequest&) { return new TfrmRateioContrato(pai); }

} // namespace lavrix::payables
