/*
 * Builds the search form for apportioning receivables and turns its controls into one
 * FiltroRateioCPR record. The constructor lays out the controls, fills two combos from the
 * database and connects the picker buttons; from then on the widgets and the four multi-selection
 * lists are the state, and filtro() reads them afresh on each call. The time-sheet dates, the
 * identifying-account option and the option for settled items are not part of that record, so the
 * owner reads those public controls itself. Switching between hours and value mode is announced by
 * a signal, and modoUmaFatura() narrows the form to a single invoice.
 */
#include "contracts/screens/painelpesquisarateio.h"

#include "contracts/screens/painelprojetosrateio.h"

#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// Starts on the current date, so a date field holds a valid day even before defineDatasHoje()
// runs.
QDateEdit* dataRateio(QWidget* pai, const char* nome)
{
    auto* d = new QDateEdit(QDate::currentDate(), pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(s("dd/MM/yyyy"));
    return d;
}

QToolButton* botaoRateio(QWidget* pai, const char* nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

// Keeps "nothing typed" apart from an amount: a blank or all-space field gives nullopt, not zero.
// Text that parseBr rejects throws with the trimmed text quoted in the message, so filtro() stops
// instead of searching without the condition.
std::optional<Currency> valorDigitado(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return std::nullopt;
    std::optional<Currency> v = Currency::parseBr(t);
    if (!v) throw std::invalid_argument(("'" + t + "' não é um valor válido").toStdString());
    return v;
}

} // namespace

// The field is first a child of the panel; placing it in a layout of a group box makes that box
// its parent. That is why hiding gbContas also hides the fields laid out inside it, although they
// were created here with the panel as parent.
QLineEdit* PainelPesquisaRateio::linha(const char* nome)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

// Needs a working database: the project panel created on the way loads its list at once, and the
// cost-sector and unit combos are filled near the end.
PainelPesquisaRateio::PainelPesquisaRateio(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tsPesquisa"));
    auto* raiz = new QHBoxLayout(this);
    gbContas = new QGroupBox(s("Contas a Pagar/Receber "), this);
    gbContas->setObjectName(s("gbContas"));
    auto* g = new QGridLayout(gbContas);
    int l = 0;
    // Captures the row counter by reference, so a label lands on the row being built at the time
    // of the call. Each row must therefore place its labels before the l++ in its last add: row 0
    // puts labels in columns 0 and 2 and fields in 1 and 3, then l becomes 1 for the bank row.
    auto rotulo = [&](const QString& t, int col) { g->addWidget(new QLabel(t, gbContas), l, col); };

    edtCliente = linha("edtCliente");
    edtCliente->setMinimumWidth(90); // a client code must stay readable beside its four buttons
    auto* btCli = botaoRateio(this, "btnCliente", s("C"), s("Clientes"));
    auto* btFor = botaoRateio(this, "btnFornecedor", s("F"), s("Fornecedores"));
    auto* btMultiCli = botaoRateio(this, "btnMultiClientes", s("+C"), s("Vários clientes"));
    auto* btMultiFor = botaoRateio(this, "btnMultiFornecedores", s("+F"), s("Vários fornecedores"));
    rotulo(s("Cliente/Fornecedor"), 0);
    auto* hc = new QHBoxLayout;
    hc->addWidget(edtCliente, 1);
    // The casts give the braced list a single element type, which the range-for needs to deduce
    // it.
    for (QWidget* w : {static_cast<QWidget*>(btCli), static_cast<QWidget*>(btFor), static_cast<QWidget*>(btMultiCli),
                       static_cast<QWidget*>(btMultiFor)})
        hc->addWidget(w);
    g->addLayout(hc, l, 1);
    edtConta = linha("edtConta");
    auto* btConta = botaoRateio(this, "btnConta", s("..."), s("Contas do cliente"));
    rotulo(s("Conta Cliente"), 2);
    auto* hct = new QHBoxLayout;
    hct->addWidget(edtConta);
    hct->addWidget(btConta);
    g->addLayout(hct, l++, 3);

    edtBanco = linha("edtBanco");
    auto* btBanco = botaoRateio(this, "btnBanco", s("..."), s("Contas bancárias"));
    rotulo(s("Banco Cliente"), 0);
    auto* hb = new QHBoxLayout;
    hb->addWidget(edtBanco);
    hb->addWidget(btBanco);
    g->addLayout(hb, l, 1);
    edtRepresentante = linha("edtRepresentante");
    rotulo(s("Representante"), 2);
    g->addWidget(edtRepresentante, l++, 3);

    edtExcluirRep = linha("edtExcluirRep");
    rotulo(s("Excluir Rep."), 0);
    g->addWidget(edtExcluirRep, l, 1);
    cbStatus = new QComboBox(gbContas);
    cbStatus->setObjectName(s("cbStatus"));
    // filtro() passes on the position and not the text, so the order of these entries carries the
    // meaning: "Liberado p/ Baixa" is 2. Adding or moving an entry changes the number that the
    // search receives.
    cbStatus->addItems({s("Aguardando Departamento"), s("Aguardando Diretoria"), s("Liberado p/ Baixa"),
                        s("Baixado Parcialmente"), s("Baixado")});
    // Leaves no status chosen, which reaches the filter as -1. Without this line the combo would
    // start on entry 0 and report the first status.
    cbStatus->setCurrentIndex(-1);
    auto* lblStatus = new QLabel(s("Status :"), gbContas);
    lblStatus->setObjectName(s("lblStatus"));
    lblStatus->setBuddy(cbStatus);
    g->addWidget(lblStatus, l, 2);
    g->addWidget(cbStatus, l++, 3);

    edtTipoLan = linha("edtTipoLan");
    auto* btTipoLan = botaoRateio(this, "btnTipoLan", s("..."), s("Tipos de lançamento"));
    auto* btMultiTipoLan = botaoRateio(this, "btnMultiTipoLan", s("+"), s("Vários tipos de lançamento"));
    rotulo(s("Tipo de Lancamento"), 0);
    auto* ht = new QHBoxLayout;
    ht->addWidget(edtTipoLan);
    ht->addWidget(btTipoLan);
    ht->addWidget(btMultiTipoLan);
    g->addLayout(ht, l, 1);
    edtContrato = linha("edtContrato");
    auto* btContrato = botaoRateio(this, "btnContrato", s("..."), s("Contratos do cliente"));
    auto* btMultiContrato = botaoRateio(this, "btnMultiContratos", s("+"), s("Vários contratos"));
    rotulo(s("Contrato"), 2);
    auto* hk = new QHBoxLayout;
    hk->addWidget(edtContrato);
    hk->addWidget(btContrato);
    hk->addWidget(btMultiContrato);
    g->addLayout(hk, l++, 3);

    edtNotaFiscal = linha("edtNotaFiscal");
    rotulo(s("Nota Fiscal"), 0);
    g->addWidget(edtNotaFiscal, l, 1);
    cbSetorCusto = new QComboBox(gbContas);
    cbSetorCusto->setObjectName(s("cbSetorCusto"));
    auto* btLimpaSetor = botaoRateio(this, "btnLimpaSetor", s("X"), s("Limpar"));
    rotulo(s("Setor de Custo"), 2);
    auto* hs = new QHBoxLayout;
    hs->addWidget(cbSetorCusto, 1);
    hs->addWidget(btLimpaSetor);
    g->addLayout(hs, l++, 3);

    edtValor = linha("edtValor");
    rotulo(s("Valor"), 0);
    g->addWidget(edtValor, l, 1);
    cbUnidade = new QComboBox(gbContas);
    cbUnidade->setObjectName(s("cbUnidade"));
    auto* btLimpaUnidade = botaoRateio(this, "btnLimpaUnidade", s("X"), s("Limpar"));
    rotulo(s("Unidade"), 2);
    auto* hu = new QHBoxLayout;
    hu->addWidget(cbUnidade, 1);
    hu->addWidget(btLimpaUnidade);
    g->addLayout(hu, l++, 3);

    edtValorTotal = linha("edtValorTotal");
    rotulo(s("Valor Total"), 0);
    g->addWidget(edtValorTotal, l, 1);
    edtObs = linha("edtObs");
    rotulo(s("Observação que contenha:"), 2);
    g->addWidget(edtObs, l++, 3);

    auto* gbDoc = new QGroupBox(s("Documento"), gbContas);
    auto* hd = new QHBoxLayout(gbDoc);
    edtTipoDoc = linha("edtTipoDoc");
    edtNumDoc = linha("edtNumDoc");
    hd->addWidget(new QLabel(s("Tipo"), gbDoc));
    hd->addWidget(edtTipoDoc);
    hd->addWidget(new QLabel(s("Número"), gbDoc));
    hd->addWidget(edtNumDoc);
    // The two document groups share one row, each spanning a label column and a field column.
    g->addWidget(gbDoc, l, 0, 1, 2);
    auto* gbOr = new QGroupBox(s("Origem"), gbContas);
    auto* ho = new QHBoxLayout(gbOr);
    edtTipoDocOr = linha("edtTipoDocOr");
    edtNumDocOr = linha("edtNumDocOr");
    ho->addWidget(new QLabel(s("Tipo"), gbOr));
    ho->addWidget(edtTipoDocOr);
    ho->addWidget(new QLabel(s("Número"), gbOr));
    ho->addWidget(edtNumDocOr);
    g->addWidget(gbOr, l++, 2, 1, 2);

    chkUsarDatas = new QCheckBox(s("Usar Datas"), gbContas);
    chkUsarDatas->setObjectName(s("chkUsarDatas"));
    chkUsarDatas->setChecked(true);
    cbDataUsar = new QComboBox(gbContas);
    cbDataUsar->setObjectName(s("cbDataUsar"));
    // The chosen position goes into the filter as dataUsar, 0 for "Competência" up to 4 for
    // "Digitação", so this order must stay in step with the code that reads it.
    cbDataUsar->addItems({s("Competência"), s("Vencimento"), s("Programação"), s("Baixa"), s("Digitação")});
    // Starts on "Programação", the third entry.
    cbDataUsar->setCurrentIndex(2);
    cbDataUsar->setToolTip(s("  Data a usar  "));
    dtInicio = dataRateio(gbContas, "dtInicio");
    dtFim = dataRateio(gbContas, "dtFim");
    auto* hdt = new QHBoxLayout;
    hdt->addWidget(chkUsarDatas);
    hdt->addWidget(cbDataUsar);
    hdt->addWidget(new QLabel(s("Início"), gbContas));
    hdt->addWidget(dtInicio);
    hdt->addWidget(new QLabel(s("Fim"), gbContas));
    hdt->addWidget(dtFim);
    g->addLayout(hdt, l++, 0, 1, 4);
    raiz->addWidget(gbContas, 1);

    // Options, time-sheet period and order.
    auto* direita = new QVBoxLayout;
    chkRegerar = new QCheckBox(s("Buscar já rateadas e regerar seus rateios"), this);
    chkRegerar->setObjectName(s("chkRegerar"));
    chkContaIdentificadora = new QCheckBox(s("Considerar conta identificadora do cliente para ratear"), this);
    chkContaIdentificadora->setObjectName(s("chkContaIdentificadora"));
    auto* gbTipo = new QGroupBox(s("Tipo de rateio "), this);
    gbTipo->setObjectName(s("rgTipoRateio"));
    auto* htr = new QHBoxLayout(gbTipo);
    rbPorHoras = new QRadioButton(s("Por horas "), gbTipo);
    rbPorHoras->setObjectName(s("rbPorHoras"));
    // Both radio buttons have gbTipo as parent, which makes them exclusive; starting with this one
    // checked puts the form in hours mode.
    rbPorHoras->setChecked(true);
    rbPorValor = new QRadioButton(s("Por valor"), gbTipo);
    rbPorValor->setObjectName(s("rbPorValor"));
    htr->addWidget(rbPorHoras);
    htr->addWidget(rbPorValor);
    gbProjetos = new QGroupBox(s("Projetos "), this);
    gbProjetos->setObjectName(s("gbProjetos"));
    // Hidden to match the initial hours mode. Nothing in this class shows it again; the owner can
    // do so on tipoRateioMudou.
    gbProjetos->setVisible(false);
    projetos = new PainelProjetosRateio(gbProjetos);
    auto* hpr = new QVBoxLayout(gbProjetos);
    hpr->setContentsMargins(0, 0, 0, 0);
    hpr->addWidget(projetos);
    gbFichasTempo = new QGroupBox(s("Fichas Tempo "), this);
    gbFichasTempo->setObjectName(s("gbFichasTempo"));
    auto* hft = new QHBoxLayout(gbFichasTempo);
    dtInicioFT = dataRateio(gbFichasTempo, "dtInicioFT");
    dtFimFT = dataRateio(gbFichasTempo, "dtFimFT");
    hft->addWidget(new QLabel(s("Início"), gbFichasTempo));
    hft->addWidget(dtInicioFT);
    hft->addWidget(new QLabel(s("Fim"), gbFichasTempo));
    hft->addWidget(dtFimFT);
    chkRatearBaixada = new QCheckBox(s("Ratear também CPR já baixada"), this);
    chkRatearBaixada->setObjectName(s("chkRatearBaixada"));
    cbListarPor = new QComboBox(this);
    cbListarPor->setObjectName(s("cbListarPor"));
    // As with the status, the position is what filtro() hands on, here as ordem.
    cbListarPor->addItems({s("Número Docum."), s("Cliente"), s("Doc. Origem"), s("Número NF"), s("Vencimento"),
                           s("Programação"), s("Competência"), s("Digitação")});
    // No order chosen gives -1 in the filter, also in one-invoice mode, where this combo is
    // hidden.
    cbListarPor->setCurrentIndex(-1);
    auto* lblListar = new QLabel(s("Listar Por:"), this);
    // modoUmaFatura() finds the label by this name, so the two strings must change together.
    lblListar->setObjectName(s("lblListarPor"));
    for (QWidget* w : {static_cast<QWidget*>(chkRegerar), static_cast<QWidget*>(chkContaIdentificadora),
                       static_cast<QWidget*>(gbTipo), static_cast<QWidget*>(gbFichasTempo),
                       static_cast<QWidget*>(chkRatearBaixada), static_cast<QWidget*>(lblListar),
                       static_cast<QWidget*>(cbListarPor)})
        direita->addWidget(w);
    direita->addStretch();
    raiz->addLayout(direita);
    // The value mode's projects take a column of their own.
    raiz->addWidget(gbProjetos);
    lblListar->setBuddy(cbListarPor);

    db::Database db = core::database();
    // The blank entry must come first: it is selected at the start, and the "X" button returns to
    // index 0. It has no item data, so filtro() reads an empty code from it. The other entries
    // show code and description but carry the code alone as data. The unit combo works the same
    // way.
    cbSetorCusto->addItem(QString());
    for (const auto& [c, d] : setoresCustoRateio(db)) cbSetorCusto->addItem(c + s(" - ") + d, c);
    cbUnidade->addItem(QString());
    for (const auto& [c, d] : unidadesRateio(db)) cbUnidade->addItem(c + s(" - ") + d, c);

    // The client and supplier pickers write to the same field, so the later choice replaces the
    // earlier one. Each picker receives the present text, and the field takes whatever it returns.
    ui::conecta(btCli, &QToolButton::clicked, this,
                [this] { edtCliente->setText(ui_common::escolheCodigo(s("Iniciacli"), edtCliente->text())); });
    ui::conecta(btFor, &QToolButton::clicked, this,
                [this] { edtCliente->setText(ui_common::escolheCodigo(s("Iniciafor"), edtCliente->text())); });
    // Also passes the client field as it stands at the time of the click, so a client should be
    // entered before its account is picked. The contract picker does the same.
    ui::conecta(btConta, &QToolButton::clicked, this, [this] {
        edtConta->setText(ui_common::escolheCodigo(s("IniciaCon"), edtConta->text(), edtCliente->text()));
    });
    ui::conecta(btBanco, &QToolButton::clicked, this,
                [this] { edtBanco->setText(ui_common::escolheCodigo(s("IniciaBan"), edtBanco->text())); });
    ui::conecta(btTipoLan, &QToolButton::clicked, this,
                [this] { edtTipoLan->setText(ui_common::escolheCodigo(s("IniciaLan"), edtTipoLan->text())); });
    ui::conecta(btContrato, &QToolButton::clicked, this, [this] {
        edtContrato->setText(ui_common::escolheCodigo(s("IniciaContrato"), edtContrato->text(), edtCliente->text()));
    });
    // The multi-selections live in member lists, not in the text fields, so a picked set does not
    // appear beside the single code. filtro() hands over both.
    ui::conecta(btMultiCli, &QToolButton::clicked, this, [this] {
        ui_common::abreMultiSelecao(this, s("VW_Rirod_Clientes"), s("Codigo"), s("Razao"), {}, m_clientes);
    });
    ui::conecta(btMultiFor, &QToolButton::clicked, this, [this] {
        ui_common::abreMultiSelecao(this, s("VW_Rirod_Fornec"), s("Codigo"), s("Razao"), {}, m_fornecedores);
    });
    ui::conecta(btMultiTipoLan, &QToolButton::clicked, this, [this] {
        ui_common::abreMultiSelecao(this, s("Rirod_TipoLan"), s("Codigo"), s("Descricao"), {}, m_tiposLan);
    });
    ui::conecta(btMultiContrato, &QToolButton::clicked, this, [this] {
        ui_common::abreMultiSelecao(this, s("Rirod_Contratos"), s("Numero"), s("Descricao"), {}, m_contratos);
    });
    ui::conecta(btLimpaSetor, &QToolButton::clicked, this, [this] { cbSetorCusto->setCurrentIndex(0); });
    ui::conecta(btLimpaUnidade, &QToolButton::clicked, this, [this] { cbUnidade->setCurrentIndex(0); });
    // Listening to one button is enough, because the pair is exclusive: choosing value mode emits
    // true, and going back to hours mode emits false.
    ui::conecta(rbPorValor, &QRadioButton::toggled, this, [this](bool on) { emit tipoRateioMudou(on); });
}

// Resets the search period and the time-sheet period together. The date is read once, so the four
// fields agree even if midnight passes during the call.
void PainelPesquisaRateio::defineDatasHoje()
{
    const QDate hoje = QDate::currentDate();
    for (QDateEdit* d : {dtInicio, dtFim, dtInicioFT, dtFimFT}) d->setDate(hoje);
}

// Changes controls only, and nothing here undoes it. The hidden fields keep their contents and
// filtro() still reads them, so conditions typed before the call remain in the filter.
void PainelPesquisaRateio::modoUmaFatura()
{
    gbContas->setVisible(false);
    cbListarPor->setVisible(false);
    if (auto* l = findChild<QLabel*>(s("lblListarPor"))) l->setVisible(false);
    // The check box is hidden along with gbContas, so the user could not clear it. Left checked,
    // as the constructor sets it, the period would still be flagged for use in the filter.
    chkUsarDatas->setChecked(false);
    chkRegerar->setChecked(true);
}

// Changes nothing in the panel and builds the record in a local, so a throw from an amount field
// leaves no half-filled filter behind. Text conditions are trimmed, which makes a field of spaces
// count as empty.
FiltroRateioCPR PainelPesquisaRateio::filtro() const
{
    FiltroRateioCPR f;
    f.cliente = edtCliente->text().trimmed();
    // The lists travel beside the single typed codes; no precedence between them is decided here.
    f.clientes = m_clientes;
    f.fornecedores = m_fornecedores;
    f.tiposLan = m_tiposLan;
    f.contratos = m_contratos;
    f.setorCusto = cbSetorCusto->currentData().toString();
    f.tipoDoc = edtTipoDoc->text().trimmed();
    f.numDoc = edtNumDoc->text().trimmed();
    f.representante = edtRepresentante->text().trimmed();
    f.excluirRepresentante = edtExcluirRep->text().trimmed();
    f.tipoLan = edtTipoLan->text().trimmed();
    f.contrato = edtContrato->text().trimmed();
    f.obs = edtObs->text().trimmed();
    f.tipoDocOr = edtTipoDocOr->text().trimmed();
    f.numDocOr = edtNumDocOr->text().trimmed();
    f.numNf = edtNotaFiscal->text().trimmed();
    f.conta = edtConta->text().trimmed();
    // The bank field feeds portador, just as the invoice field feeds numNf above.
    f.portador = edtBanco->text().trimmed();
    f.valor = valorDigitado(edtValor);
    f.unidade = cbUnidade->currentData().toString();
    f.valorTotal = valorDigitado(edtValorTotal);
    f.regerar = chkRegerar->isChecked();
    f.status = cbStatus->currentIndex();
    // In hours mode these members keep the defaults of FiltroRateioCPR, even if a project or
    // status is still marked in the hidden group. In value mode with no project selected, projeto
    // is -1.
    if (rbPorValor->isChecked()) {
        f.porValor = true;
        f.projeto = projetos->projeto();
        f.soProjeto = projetos->soProjeto();
        f.statusMarcados = projetos->statusMarcados();
    }
    // The period and the date kind are copied even when dates are switched off, so a reader must
    // test usarDatas before applying them.
    f.usarDatas = chkUsarDatas->isChecked();
    f.dataUsar = cbDataUsar->currentIndex();
    f.inicio = dtInicio->date();
    f.fim = dtFim->date();
    f.ordem = cbListarPor->currentIndex();
    f.usuario = core::session().userCode;
    return f;
}

} // namespace lavrix::contracts
