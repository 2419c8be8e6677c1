/*
 * Builds the value, account, contract and risk controls of the folder's Complemento tab on the
 * panels it is given, and computes the corrected amounts they show. Bound edits write into the
 * screen's folder recordset and the handlers read the same row back, so unsaved edits count in a
 * calculation. Corrected amounts go to read-only boxes, not to fields. Handlers that write a field
 * first put the folder in edit, or do nothing when it is not being edited. A contract accepted
 * over its limit is remembered until the recordset changes state.
 */
#include "folders/tabs/valorescomplemento.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/prazoscontratos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/routines/bloqueiolancamento.h"
#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "core/services/telacontratos.h"
#include "folders/rules/diferencaspasta.h"
#include "folders/screen/telacustomizacaoulmo.h"
#include "folders/movements/correcaomovimento.h"
#include "folders/objects/calculovalorobjeto.h"
#include "folders/objects/padroespasta.h"
#include "folders/parties/regraspastas.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/record/contextopasta.h"
#include "folders/screen/tform_pastas.h"
#include "folders/record/tpastas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"
#include "ui_common/teladesccontrato.h"
#include "ui_common/telainfocontrato.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <memory>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
// Null, invalid and blank values all become an empty text, so callers need to test only isEmpty().
// Outer blanks go as well: " C10 " equals "C10", which the comparison with the stored contract in
// verificaLimiteContrato relies on.
QString textoValorescomplemento(const QVariant& v) { return v.isNull() || !v.isValid() ? QString() : v.toString().trimmed(); }

// An invalid date stands for today, so callers may leave the end date open.
QDate hojeOu(const QDate& d) { return d.isValid() ? d : QDate::currentDate(); }


bool parametro(const char* nome) { return core::datamGer().LeParametroLogico(QString::fromLatin1(nome)); }

// A result box: it is bound to no field and takes no focus, so tabbing through the panel skips it.
// The click handlers set its text.
QLineEdit* caixaSomenteLeitura(const char* nome, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QLabel* rotulo(QGridLayout* g, QWidget* pai, const char* t, int linha, int coluna)
{
    auto* l = new QLabel(s(t), pai);
    g->addWidget(l, linha, coluna);
    return l;
}

// Audit texts for verificaLimiteContrato: the first goes with a No in either state, the other two
// with a Yes, one for an insert and one for a change.
const char* const kPar5Cancelado = "Limite de pastas por contrato ultrapassado. Operação cancelada pelo usuário";
const char* const kPar5ProsseguiraInclusao = "Limite de pastas por contrato ultrapassado. Usuário prosseguirá com a operação";
const char* const kPar5ProssegueAlteracao = "Limite de pastas por contrato ultrapassado. Usuário prossegue alterando";

} // namespace

QString FormataValorComplemento(Currency valor) { return valor.toBr(2); }

// Corrects from referencia up to ate, with an invalid ate read as today. One missing input is
// enough to get the amount back as it was: 1.000,00 with a date but a blank index returns
// 1.000,00.
Currency CorrigeValorComplemento(Currency valor, const QDate& referencia, const QString& indice, const QDate& ate)
{
    // Nothing to correct: the amount stands as typed.
    if (indice.trimmed().isEmpty() || !referencia.isValid() || valor.isZero()) return valor;
    return core::Fun_CorrigeValorMoeda(indice.trimmed(), referencia, hojeOu(ate), valor);
}

// The order of the tests is the precedence. The installation's difference beats both parameters,
// and stored object values beat automatic correction: with usaValoresObjetoDet and
// correcaoAutomaticaObj both true the answer is EntradasObjetos. IndicePasta is left for when none
// of the three holds.
ModoValorTributos modoValorTributos(const QString& instalacao, bool correcaoAutomaticaObj, bool usaValoresObjetoDet)
{
    if (TemDiferenca(instalacao, DiferencaPasta::ValorTributosHonorariosObjetos)) return ModoValorTributos::HonorariosObjetos;
    if (usaValoresObjetoDet) return ModoValorTributos::EntradasObjetos;
    if (correcaoAutomaticaObj) return ModoValorTributos::CorrecaoObjetos;
    return ModoValorTributos::IndicePasta;
}

// Adds up the folder's objects; modo decides where the corrected figures come from.
// HonorariosObjetos leaves the whole sum to another function, EntradasObjetos adds amounts that
// are stored already corrected, and the other two modes correct object by object here. An invalid
// hoje means today.
Currency ValorCorrigidoTributos(db::Database& db, ModoValorTributos modo, const PastaValorTributos& pasta,
                                const QDate& hoje)
{
    const QDate dia = hojeOu(hoje);
    switch (modo) {
    case ModoValorTributos::HonorariosObjetos:
        return ApuraValorCorrigidoMaisHonorariosObjetos(db, pasta.pasta, pasta.tipoValorObj, dia);
    case ModoValorTributos::EntradasObjetos: {
        // The figures are summed as stored, so dia plays no part in this mode. Without the
        // Objeto_Campo condition an object's entries for other fields would be added to the sum as
        // well.
        db::Query q = db.select(s("SELECT V.Valor_Corrigido FROM Rirod_Objetos_Valores V "
                                  "JOIN Rirod_ObjetosMov O ON O.Id_ObjetoMov = V.ObjetoMov_Id "
                                  "WHERE O.Codigo_Comp = :p AND V.Objeto_Campo = 'ValorObj'"),
                                {{s("p"), pasta.pasta}});
        Currency soma;
        while (q.next()) soma += q.money(s("Valor_Corrigido"));
        return soma;
    }
    case ModoValorTributos::CorrecaoObjetos: {
        // indices serves the whole loop below. fim holds what does not depend on the index: the
        // automatic-correction setting, the day and the folder's exit date.
        FonteIndicesBanco indices(db);
        FimCorrecaoMov fim;
        fim.correcaoAutomatica = LeAjustesCalculoObjeto(db).correcaoAutomatica;
        fim.hoje = dia;
        fim.saidaPasta = pasta.saida;
        // End date by index, so FimCorrecao runs once for each distinct index: five amount objects
        // under two indexes make two calls.
        QHash<QString, QDate> fins;
        struct Objeto {
            int id;
            bool percentual;
            Currency valor;
            QDate referencia;
            QString indice;
        };
        // The rows are copied into this list in a block of their own, so the query is finished
        // before the loop makes further calls on the same database.
        QList<Objeto> objetos;
        {
            db::Query q = db.select(s("SELECT Id_ObjetoMov, ValorPercent, ValorObj, Dt_RefValor, Moeda_Correcao "
                                      "FROM Rirod_ObjetosMov WHERE Codigo_Comp = :p ORDER BY Id_ObjetoMov"),
                                    {{s("p"), pasta.pasta}});
            while (q.next())
                objetos.append({q.toInt(s("Id_ObjetoMov")), q.toInt(s("ValorPercent")) != 0, q.money(s("ValorObj")),
                                q.date(s("Dt_RefValor")), q.text(s("Moeda_Correcao")).trimmed()});
        }
        Currency soma;
        for (const Objeto& o : std::as_const(objetos)) {
            // For a percentage object the ValorObj read above is not used:
            // ValorCorrigidoObjPercent works the value out, and no result counts as zero. It
            // receives dia itself, not an end date from fins.
            if (o.percentual) {
                soma += ValorCorrigidoObjPercent(db, o.id, dia, indices).value_or(Currency());
                continue;
            }
            if (!fins.contains(o.indice)) fins.insert(o.indice, FimCorrecao(db, o.indice, fim));
            soma += CorrigeValorObjeto(indices, o.indice, o.referencia, o.valor, fins.value(o.indice), false);
        }
        return soma;
    }
    case ModoValorTributos::IndicePasta: {
        // Here the folder's index replaces the objects' own. Each amount still runs from its own
        // Dt_RefValor up to dia; objects without that date are left out by the query and add
        // nothing to the sum.
        FonteIndicesBanco indices(db);
        db::Query q = db.select(s("SELECT ValorObj, Dt_RefValor FROM Rirod_ObjetosMov "
                                  "WHERE Codigo_Comp = :p AND Dt_RefValor IS NOT NULL"),
                                {{s("p"), pasta.pasta}});
        Currency soma;
        while (q.next())
            soma += CorrigeValorObjeto(indices, pasta.indice, q.date(s("Dt_RefValor")), q.money(s("ValorObj")), dia, false);
        return soma;
    }
    }
    // Each case above returns, so this is reached only for a modo outside them.
    return {};
}

// Opens the contract information screen for the folder's current row. The folder's own Contrato
// comes first; only when it is blank does Get_Contrato_Default look for one by client, account and
// folder code. Without a row or a number it ends without a message.
void ConsultaContratoPasta(db::RecordSet& pasta, QWidget* pai)
{
    if (!pasta.isActive() || pasta.isEmpty()) return;
    QString numero = textoValorescomplemento(pasta.value(s("Contrato")));
    if (numero.isEmpty())
        numero = core::Get_Contrato_Default(textoValorescomplemento(pasta.value(s("Cliente"))), textoValorescomplemento(pasta.value(s("PRConta"))),
                                            s("Cliente"), textoValorescomplemento(pasta.value(s("Codigo_Comp"))));
    if (numero.isEmpty()) return;
    ui_common::TelaInfoContrato* info = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("Tform_InfoContrato"), pai, info)) {
        info->abre(numero.trimmed());
        ui_common::showModal(w);
    }
}

// ------------------------------------------------------------------------ controls

ValoresComplemento::ValoresComplemento(ContextoPasta& tela, QWidget* pnlValores, QWidget* pnlContaContrato,
                                       QWidget* pnlRiscos, QObject* parent)
    : QObject(parent), m_tela(tela)
{
    // Opened before the panels are built, because montaValores binds both currency lists to this
    // one recordset.
    m_moedas.setDatabase(tela.pastas().database());
    m_moedas.setSql(s("SELECT Simbolo, Descricao FROM Rirod_Moeda ORDER BY Simbolo"));
    m_moedas.setReadOnly(true);
    try {
        m_moedas.open();
    } catch (const std::exception&) {
        // a database without currencies leaves both lists empty
    }
    // A panel passed as null leaves its controls null, which is why the registration below and
    // handlers such as btnValorCorrigidoClick test the pointers.
    if (pnlValores) montaValores(pnlValores);
    if (pnlContaContrato) montaContaContrato(pnlContaContrato);
    if (pnlRiscos) montaRiscos(pnlRiscos);

    Tpastas& p = tela.pastas();
    // Tobrin: the account brings its contract and sector.
    connect(&p, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        // Reacts to the field and not to the edit, so a picked account, or one cleared by
        // saiConta, gets here like a typed one.
        if (f && f->name().compare(QLatin1String("PRConta"), Qt::CaseInsensitive) == 0)
            ui::executa(this, [this] { contaMudou(); });
    });
    // An accepted contract counts for one insert or edit: once the state changes, the limit
    // question may come again.
    connect(&p, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { m_contratoAceito.clear(); });
    tela.registraRamoAba(s("Complemento"), [this](const QString&) {
        carregaPagina();
        return true;
    });
    // On the folder screen a refresh empties the corrected values, and the
    // client an account brings runs the client field's exit rule.
    if (auto* form = dynamic_cast<TForm_Pastas*>(&tela)) {
        for (QLineEdit* e : {edtValorCorrigido, edtValorTributos, edtRiscoCorrigido[0], edtRiscoCorrigido[1]})
            if (e) form->registraValorCorrigido(e);
        // Stays empty with another kind of ContextoPasta, so btnContaClick tests saiCliente before
        // calling it.
        saiCliente = [form] { form->aplicaSaidaCliente(); };
    }
}

// Builds the amount, date, currency and tax-sum controls. painel must already have a layout, since
// the finished body is added to it. The edits and lists are bound to fields of the folder; the two
// corrected boxes wait for their buttons or for carregaPagina.
void ValoresComplemento::montaValores(QWidget* painel)
{
    Tpastas* p = &m_tela.pastas();
    auto* corpo = new QWidget(painel);
    corpo->setObjectName(s("pnlValoresComplemento"));
    auto* g = new QGridLayout(corpo);
    g->setContentsMargins(0, 0, 0, 0);

    rotulo(g, corpo, "Valor da causa/projeto", 0, 0);
    edtValorCausa = new QLineEdit(corpo);
    edtValorCausa->setObjectName(s("edtValorCausa"));
    edtValorCausa->setAlignment(Qt::AlignRight);
    db::bindEdit(edtValorCausa, p, s("ValorCausa"));
    // Lets eventFilter see the mouse press that may open the value composition.
    edtValorCausa->installEventFilter(this);
    g->addWidget(edtValorCausa, 0, 1);
    rotulo(g, corpo, "Data Ref.", 0, 2);
    edtDtRefValor = new QDateTimeEdit(corpo);
    edtDtRefValor->setObjectName(s("edtDtRefValor"));
    edtDtRefValor->setDisplayFormat(s("dd/MM/yyyy"));
    edtDtRefValor->setCalendarPopup(true);
    db::bindDateEdit(edtDtRefValor, p, s("Dt_RefValor"));
    g->addWidget(edtDtRefValor, 0, 3);

    rotulo(g, corpo, "Moeda", 1, 0);
    cbxMoeda = new QComboBox(corpo);
    cbxMoeda->setObjectName(s("cbxMoeda"));
    // Simbolo is both key and shown text, so the field holds the symbol itself.
    db::bindLookupCombo(cbxMoeda, p, s("Moeda"), &m_moedas, s("Simbolo"), s("Simbolo"));
    g->addWidget(cbxMoeda, 1, 1);
    rotulo(g, corpo, "Índice correção", 1, 2);
    cbxMoedaCorrecao = new QComboBox(corpo);
    cbxMoedaCorrecao->setObjectName(s("cbxMoedaCorrecao"));
    db::bindLookupCombo(cbxMoedaCorrecao, p, s("Moeda_Correcao"), &m_moedas, s("Simbolo"), s("Simbolo"));
    cbxMoedaCorrecao->installEventFilter(this);
    btnLimpaMoedaCorrecao = BotaoPequeno("btnLimpaMoedaCorrecao", corpo);
    CampoComBotoes(g, cbxMoedaCorrecao, {btnLimpaMoedaCorrecao}, 1, 3);

    btnValorCorrigido = new QPushButton(s("Valor corrigido"), corpo);
    btnValorCorrigido->setObjectName(s("btnValorCorrigido"));
    btnValorCorrigido->setToolTip(s("Corrige o valor da causa pelo índice até hoje"));
    g->addWidget(btnValorCorrigido, 2, 0);
    edtValorCorrigido = caixaSomenteLeitura("edtValorCorrigido", corpo);
    g->addWidget(edtValorCorrigido, 2, 1);

    btnValorTributos = new QPushButton(s("Valor corrigido (tributos)"), corpo);
    btnValorTributos->setObjectName(s("btnValorTributos"));
    btnValorTributos->setToolTip(s("Soma corrigida dos objetos da pasta"));
    g->addWidget(btnValorTributos, 3, 0);
    edtValorTributos = caixaSomenteLeitura("edtValorTributos", corpo);
    g->addWidget(edtValorTributos, 3, 1);
    auto* lblTipoValorObj = rotulo(g, corpo, "Tipo valor (tributos)", 3, 2);
    lblTipoValorObj->setObjectName(s("lblTipoValorObj"));
    cbxTipoValorObj = new QComboBox(corpo);
    cbxTipoValorObj->setObjectName(s("cbxTipoValorObj"));
    // The combo stores Codigo while it shows the description; btnValorTributosClick passes the
    // stored number on as tipoValorObj.
    PreencheTiposValorObjeto(m_tiposValor, {s("Valor"), s("Valor provável"), s("Valor arbitrado"), s("Valor final"),
                                            s("Valor provável Atual"), s("Valor Sentença"), s("Valor Acórdão")});
    db::bindLookupCombo(cbxTipoValorObj, p, s("TipoValorObj"), &m_tiposValor, s("Codigo"), s("Descricao"));
    g->addWidget(cbxTipoValorObj, 3, 3);
    // Hiding the type does not switch it off: btnValorTributosClick still reads TipoValorObj from
    // the folder, with NULL taken as 1.
    const bool tipoTributos = TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ValorTipoTributosVisivel);
    lblTipoValorObj->setVisible(tipoTributos);
    cbxTipoValorObj->setVisible(tipoTributos);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    painel->layout()->addWidget(corpo);

    ui::conecta(btnLimpaMoedaCorrecao, &QPushButton::clicked, this, [this] {
        Tpastas& pasta = m_tela.pastas();
        if (!temPasta()) return;
        // The folder has to be in edit before the field is written. No index is stored as NULL,
        // not as an empty text.
        editaPasta();
        pasta.setValue(s("Moeda_Correcao"), QVariant());
    });
    ui::conecta(btnValorCorrigido, &QPushButton::clicked, this, [this] { btnValorCorrigidoClick(); });
    ui::conecta(btnValorTributos, &QPushButton::clicked, this, [this] { btnValorTributosClick(); });
}

// Both risk rows come from one loop. Each entry of campos is the edit's object name and the bound
// field at once, so changing it for one purpose changes the other. Row i calls
// btnRiscoCorrigidoClick with i + 1: the first row, i = 0, passes 1 and reads risco1.
void ValoresComplemento::montaRiscos(QWidget* painel)
{
    Tpastas* p = &m_tela.pastas();
    auto* corpo = new QWidget(painel);
    corpo->setObjectName(s("pnlRiscosComplemento"));
    auto* g = new QGridLayout(corpo);
    g->setContentsMargins(0, 0, 0, 0);
    const char* const campos[] = {"risco1", "risco2"};
    const char* const botoes[] = {"btnRisco1", "btnRisco2"};
    const char* const corrigidos[] = {"edtRisco1Corrigido", "edtRisco2Corrigido"};
    for (int i = 0; i < 2; ++i) {
        rotulo(g, corpo, i == 0 ? "Risco 1:" : "Risco 2:", i, 0);
        edtRisco[i] = new QLineEdit(corpo);
        edtRisco[i]->setObjectName(QString::fromLatin1(campos[i]));
        edtRisco[i]->setAlignment(Qt::AlignRight);
        db::bindEdit(edtRisco[i], p, QString::fromLatin1(campos[i]));
        btnRisco[i] = BotaoPequeno(botoes[i], corpo, "Corrige o risco pelo índice até hoje", "...");
        CampoComBotoes(g, edtRisco[i], {btnRisco[i]}, i, 1);
        rotulo(g, corpo, "Corrigido", i, 2);
        edtRiscoCorrigido[i] = caixaSomenteLeitura(corrigidos[i], corpo);
        g->addWidget(edtRiscoCorrigido[i], i, 3);
        ui::conecta(btnRisco[i], &QPushButton::clicked, this, [this, i] { btnRiscoCorrigidoClick(i + 1); });
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    painel->layout()->addWidget(corpo);
}

// Builds the account and contract edits with their buttons. The limits of 50 and 30 characters
// hold for typing; the pickers write the field directly with setValue. painel needs a layout here
// too.
void ValoresComplemento::montaContaContrato(QWidget* painel)
{
    Tpastas* p = &m_tela.pastas();
    auto* corpo = new QWidget(painel);
    corpo->setObjectName(s("pnlContaContratoComplemento"));
    auto* g = new QGridLayout(corpo);
    g->setContentsMargins(0, 0, 0, 0);

    rotulo(g, corpo, "Conta / ident. cliente", 0, 0);
    edtPRConta = new QLineEdit(corpo);
    edtPRConta->setObjectName(s("PRConta"));
    edtPRConta->setMaxLength(50);
    db::bindEdit(edtPRConta, p, s("PRConta"));
    btnPRConta = BotaoPequeno("btnPRConta", corpo, "Escolher a conta / identificador do cliente", "...");
    CampoComBotoes(g, edtPRConta, {btnPRConta}, 0, 1);

    rotulo(g, corpo, "Contrato", 1, 0);
    edtContrato = new QLineEdit(corpo);
    edtContrato->setObjectName(s("edtContrato"));
    edtContrato->setMaxLength(30);
    db::bindEdit(edtContrato, p, s("Contrato"));
    btnContrato = BotaoPequeno("btnContrato", corpo, "Escolher o contrato", "...");
    btnAbreContrato = BotaoPequeno("btnAbreContrato", corpo, "Abrir o contrato", "C");
    btnDescContrato = BotaoPequeno("btnDescContrato", corpo, "Descrição do contrato", "D");
    CampoComBotoes(g, edtContrato, {btnContrato, btnAbreContrato, btnDescContrato}, 1, 1);
    g->setColumnStretch(1, 1);
    painel->layout()->addWidget(corpo);

    // The bound edits write their field first (their links connected before).
    ui::conecta(edtPRConta, &QLineEdit::editingFinished, this, [this] { saiConta(); });
    // Fires on Enter and when the focus leaves the edit, so the limit check can run more than once
    // for the same contract; m_contratoAceito keeps the question from coming back.
    ui::conecta(edtContrato, &QLineEdit::editingFinished, this, [this] { saiContrato(); });
    ui::conecta(btnPRConta, &QPushButton::clicked, this, [this] { btnContaClick(); });
    ui::conecta(btnContrato, &QPushButton::clicked, this, [this] { btnContratoClick(); });
    ui::conecta(btnAbreContrato, &QPushButton::clicked, this, [this] { btnAbreContratoClick(); });
    ui::conecta(btnDescContrato, &QPushButton::clicked, this, [this] { btnDescContratoClick(); });
}

// Puts a step in front of two controls' own handling. The base class answer is returned, so the
// click still reaches the edit and the combo still takes its focus.
bool ValoresComplemento::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtValorCausa && event->type() == QEvent::MouseButtonPress)
        ui::executa(this, [this] { clicaValorCausa(); });
    if (watched == cbxMoedaCorrecao && event->type() == QEvent::FocusIn)
        ui::executa(this, [this] {
            // Tested so that tabbing onto the combo of a folder that is only being viewed changes
            // nothing.
            if (m_tela.pastas().isEditing()) AplicaMoedaPadrao(m_tela.pastas(), nullptr, false);
        });
    return QObject::eventFilter(watched, event);
}

// ------------------------------------------------------------------------ helpers

bool ValoresComplemento::temPasta() const
{
    // A row being inserted or edited counts by itself; otherwise the open set must hold at least
    // one folder.
    const Tpastas& p = m_tela.pastas();
    return p.isActive() && (p.isEditing() || !p.isEmpty());
}

// A folder already being written is left in its state, so a pending insert stays an insert;
// btnContaClick and verificaLimiteContrato act differently on that state.
void ValoresComplemento::editaPasta()
{
    Tpastas& p = m_tela.pastas();
    if (!p.isEditing()) p.edit();
}

// Text of a field in the current row, trimmed and with unsaved changes. It is empty both for NULL
// and when there is no folder, so handlers treat the two alike.
QString ValoresComplemento::campo(const char* nome) const
{
    const Tpastas& p = m_tela.pastas();
    if (!temPasta()) return {};
    return textoValorescomplemento(p.value(QString::fromLatin1(nome)));
}

// ------------------------------------------------------------------------ corrected values

void ValoresComplemento::btnValorCorrigidoClick()
{
    if (!temPasta() || !edtValorCorrigido) return;
    const Tpastas& p = m_tela.pastas();
    // NULL and zero part ways here: a NULL amount empties the box, while a zero passes through the
    // correction unchanged and is shown with two decimals.
    const QVariant valor = p.value(s("ValorCausa"));
    if (valor.isNull()) {
        edtValorCorrigido->clear();
        return;
    }
    edtValorCorrigido->setText(FormataValorComplemento(CorrigeValorComplemento(
        Currency::fromVariant(valor), p.value(s("Dt_RefValor")).toDate(), campo("Moeda_Correcao"))));
}

// Does for one risk what btnValorCorrigidoClick does for the case value. risco counts from 1 like
// the field names, the arrays from 0: risco 2 reads risco2 and writes edtRiscoCorrigido[1]. Both
// risks use the reference date and index of the case value.
void ValoresComplemento::btnRiscoCorrigidoClick(int risco)
{
    if (risco < 1 || risco > 2 || !temPasta() || !edtRiscoCorrigido[risco - 1]) return;
    const Tpastas& p = m_tela.pastas();
    QLineEdit* caixa = edtRiscoCorrigido[risco - 1];
    const QVariant valor = p.value(risco == 1 ? s("risco1") : s("risco2"));
    if (valor.isNull()) {
        caixa->clear();
        return;
    }
    caixa->setText(FormataValorComplemento(CorrigeValorComplemento(
        Currency::fromVariant(valor), p.value(s("Dt_RefValor")).toDate(), campo("Moeda_Correcao"))));
}

// Collects the folder's data for ValorCorrigidoTributos and shows the sum. The objects are read
// from the database by Codigo_Comp and so count as stored, while the type, exit date and index are
// taken from the row as it stands on the screen.
void ValoresComplemento::btnValorTributosClick()
{
    if (!temPasta() || !edtValorTributos) return;
    const Tpastas& p = m_tela.pastas();
    db::Database db = m_tela.pastas().database();
    PastaValorTributos dados;
    dados.pasta = campo("Codigo_Comp");
    const QVariant tipo = p.value(s("TipoValorObj"));
    // A folder without a chosen type counts as type 1.
    dados.tipoValorObj = tipo.isNull() ? 1 : tipo.toInt();
    dados.saida = p.value(s("Dt_Saida")).toDate();
    dados.indice = campo("Moeda_Correcao");
    const ModoValorTributos modo = modoValorTributos(core::datamGer().instalacao(), parametro("CorrecaoAutomaticaObj"),
                                                     parametro("UsaValoresObjetoDet"));
    edtValorTributos->setText(FormataValorComplemento(ValorCorrigidoTributos(db, modo, dados)));
}

// Fills the tax sum without a click. CorrecaoAutomaticaObj is required; besides it, either the
// installation's difference or UsaValorCorrigidoTributos is enough, and otherwise the sum waits
// for its button. With CorrecaoAutomaticaObj on, modoValorTributos cannot answer IndicePasta, so
// this path does not use the folder's index for all objects.
void ValoresComplemento::carregaPagina()
{
    if (!parametro("CorrecaoAutomaticaObj")) return;
    if (!TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ValorTributosCorrigidoSempre) &&
        !parametro("UsaValorCorrigidoTributos"))
        return;
    btnValorTributosClick();
}

// Acts only where the ValorCausaPeloHistorico difference holds. A folder being inserted gets a
// warning instead, because the composition screen is started by Codigo_Comp, which the folder
// receives when it is saved.
void ValoresComplemento::clicaValorCausa()
{
    if (!TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ValorCausaPeloHistorico) ||
        !m_tela.pastas().isActive())
        return;
    if (m_tela.pastas().state() == db::DataSetState::Insert) {
        ui::warning(s("ATENÇÃO!\rFavor salvar a pasta antes de inserir o valor."));
        return;
    }
    const QString pasta = campo("Codigo_Comp");
    if (pasta.isEmpty()) return;
    TelaCustomizacaoUlmo* composicao = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("TfrmCustomizacaoUlmo"), edtValorCausa, composicao)) {
        composicao->inicia(pasta);
        ui_common::showModal(w);
    }
}

// ------------------------------------------------------------------------ identifier account

void ValoresComplemento::btnContaClick()
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive()) return;
    editaPasta();
    db::Database db = p.database();
    const QString cliente = campo("Cliente");
    const QString setor = campo("Setor");
    // The sector narrows the choice only when the parameter links accounts to sectors and the
    // folder has a sector.
    const bool modoSetor = parametro("HabilitaVinculoContaIdentSetor") && !setor.isEmpty();
    const bool antesCliente = parametro("PesquisarCtaIdentAntesCliente");
    // The ApenasContasAtivas setting counts only during an insert, the ContaSomenteAtivas
    // difference in any state.
    const bool ativas = (AjusteLigado(db, "ApenasContasAtivas") && p.state() == db::DataSetState::Insert) ||
                        TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ContaSomenteAtivas);

    // The first match wins: active accounts only, then a known client, then a search without
    // client. Client 10 and sector 5 with the sector link on give IniciaConAtivaSetor, and with
    // the link off IniciaCon. With no client, no active-only rule and no
    // PesquisarCtaIdentAntesCliente, the user is sent to choose a client first.
    QString operacao;
    if (ativas) {
        operacao = modoSetor ? s("IniciaConAtivaSetor") : s("IniciaConAtiva");
    } else if (!cliente.isEmpty()) {
        operacao = modoSetor ? s("IniciaConAtivaSetor") : s("IniciaCon");
    } else if (antesCliente) {
        // This branch looks at the sector itself and not at modoSetor, so a filled sector counts
        // here even with the link parameter off.
        operacao = setor.isEmpty() ? s("IniciaConAtiva") : s("IniciaConAtivaSetor");
    } else {
        ui::information(s("É necessário selecionar um cliente"));
        return;
    }
    ui_common::PedidoSeletor pedido;
    pedido.operacao = operacao;
    pedido.atual = campo("PRConta");
    pedido.argumento = cliente;
    pedido.texto = setor;
    const std::optional<QString> conta = ui_common::escolheCodigos(pedido);
    if (!conta) return;
    // A cancelled picker leaves the account as it was.
    if (!conta->trimmed().isEmpty()) p.setValue(s("PRConta"), conta->trimmed());

    // The account chosen before the client brings its client.
    const QString escolhida = campo("PRConta");
    // The rest only fills in a missing client, and only where accounts may be chosen first. The
    // field is read again, so an account kept after a blank pick counts as chosen.
    if (!antesCliente || escolhida.isEmpty() || !campo("Cliente").isEmpty()) return;
    const QString clientes = ClientesContaIdent(escolhida);
    if (clientes.isEmpty()) return;
    QString novo = clientes;
    // The separator tells one client from several: "10" is taken at once, while "10, 25" goes to a
    // picker as its argument. A cancelled or blank pick keeps the account and leaves the client
    // empty.
    if (clientes.contains(QLatin1String(", "))) {
        ui_common::PedidoSeletor escolha;
        escolha.operacao = s("IniciaCliAtivosPRConta");
        escolha.argumento = clientes;
        const std::optional<QString> c = ui_common::escolheCodigos(escolha);
        if (!c) return;
        novo = c->trimmed();
        if (novo.isEmpty()) return;
    }
    p.setValue(s("Cliente"), novo);
    // Called after the value is in the field, since the exit rule works on the client just set.
    if (saiCliente) saiCliente();
}

// Accepts an account only as a pair with the folder's client in Rirod_ProjetoConta; the same code
// under another client does not pass. A blank account is left alone. Clearing PRConta is a field
// change too, so under the ContaAjustaCliente difference contaMudou then empties the contract as
// well.
void ValoresComplemento::saiConta()
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive() || !p.isEditing()) return;
    const QString conta = campo("PRConta");
    if (conta.isEmpty()) return;
    const qint64 contas = p.database()
                              .scalar(s("SELECT COUNT(*) FROM Rirod_ProjetoConta WHERE Cliente = :c AND Codigo = :conta"),
                                      {{s("c"), campo("Cliente")}, {s("conta"), conta}})
                              .toLongLong();
    if (contas > 0) return;
    p.setValue(s("PRConta"), QVariant());
    ui::information(s("Conta/Ident. Cliente não cadastrada."));
}

// Brings the contract and sector of the account into the folder, where the ContaAjustaCliente
// difference holds and the folder is being edited. An empty or unknown account clears Contrato and
// leaves Setor as it was. A known account sets both, and a blank contract or a NULL sector
// overwrites what was there.
void ValoresComplemento::contaMudou()
{
    Tpastas& p = m_tela.pastas();
    if (m_ajustandoConta || !p.isEditing() ||
        !TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ContaAjustaCliente))
        return;
    // Blocks a second entry while the writes below raise change signals of their own. The scope
    // guard lowers the flag on each return and on an exception; left up, it would make later
    // account changes go unnoticed.
    m_ajustandoConta = true;
    const auto fim = qScopeGuard([this] { m_ajustandoConta = false; });
    const QString conta = campo("PRConta");
    if (conta.isEmpty()) {
        p.setValue(s("Contrato"), QVariant());
        return;
    }
    db::Query q = p.database().select(s("SELECT Contrato, Setor_Custo FROM Rirod_ProjetoConta "
                                        "WHERE Codigo = :conta AND Cliente = :c"),
                                      {{s("conta"), conta}, {s("c"), campo("Cliente")}});
    if (!q.next()) {
        p.setValue(s("Contrato"), QVariant());
        return;
    }
    const QString contrato = q.text(s("Contrato")).trimmed();
    p.setValue(s("Contrato"), contrato.isEmpty() ? QVariant() : QVariant(contrato));
    p.setValue(s("Setor"), q.value(s("Setor_Custo")));
}

// ------------------------------------------------------------------------ contract

void ValoresComplemento::btnContratoClick()
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive()) return;
    const QString cliente = campo("Cliente");
    if (cliente.isEmpty()) {
        ui::warning(s("Favor selecionar o cliente primeiro!"));
        return;
    }
    editaPasta();
    const std::optional<QString> contrato =
        ui_common::escolheContrato(cliente, campo("Contrato"), parametro("IniciaContrato"));
    if (!contrato) return;
    // A blank choice clears the contract, unlike the account picker, where it changes nothing;
    // only a missing answer leaves the field alone. saiContrato follows because a value set by
    // code raises no editingFinished.
    p.setValue(s("Contrato"), contrato->trimmed().isEmpty() ? QVariant() : QVariant(contrato->trimmed()));
    saiContrato();
}

void ValoresComplemento::saiContrato()
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive() || !p.isEditing()) return;
    verificaLimiteContrato();
}

// Answers whether the contract may stay, asking the user when its folder limit is passed. With
// "C10" stored and "C20" typed over the limit, No puts "C10" back and returns false; Yes keeps
// "C20", and leaving the field again asks nothing until the recordset changes state. During an
// insert a No empties the field. Either answer writes an audit row.
bool ValoresComplemento::verificaLimiteContrato()
{
    Tpastas& p = m_tela.pastas();
    const bool inserindo = p.state() == db::DataSetState::Insert;
    const QString contrato = campo("Contrato");
    // The value from before this edit serves twice: to see whether the contract changed at all,
    // and to put it back after a No.
    const QVariant gravado = p.fieldByName(s("Contrato")).oldValue();
    if (!inserindo && contrato == textoValorescomplemento(gravado)) return true;
    if (!contrato.isEmpty() && contrato == m_contratoAceito) return true;
    db::Database db = p.database();
    // The same question the save's limit mail asks, this folder not counted.
    if (core::VerificaLimitePastasContrato(db, contrato, s("LimitePastas"), campo("Codigo_Comp")).isEmpty()) return true;
    const QString pasta = campo("Codigo") + QLatin1Char('-') + campo("Numero");
    const bool continua = ui::confirm(s("Atenção!\rFoi ultrapassado o limite de inclusão de pastas para este contrato."
                                        "\r\rDeseja continuar?"));
    if (!continua) {
        core::GravaSegPar5(s("TPastas"), inserindo ? s("Cancelar") : s("Alterar"), pasta, contrato, s(kPar5Cancelado), {});
        p.setValue(s("Contrato"), inserindo ? QVariant() : gravado);
        // edtContrato is null when no contract panel was given, and an edit that is not on view
        // cannot usefully take the focus.
        if (edtContrato && edtContrato->isVisible()) edtContrato->setFocus();
        return false;
    }
    core::GravaSegPar5(s("TPastas"), inserindo ? s("Incluir") : s("Alterar"), pasta, contrato,
                       inserindo ? s(kPar5ProsseguiraInclusao) : s(kPar5ProssegueAlteracao), {});
    m_contratoAceito = contrato;
    return true;
}

// Looks for contract details by the contract number, or by the folder's code when it has none, and
// ends by showing the contracts screen. A No to creating details does not stop it: the screen
// still comes up. A failed folder save or a failed insert ends the click there.
void ValoresComplemento::btnAbreContratoClick()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::Contratos), true)) return;
    if (!temPasta()) return;
    core::TelaContratos& contratos = core::requireService<core::TelaContratos>();
    const QString item = s("N0Contratos1");
    const QString nomeTela = s("TForm_Contratos");
    core::EstadoMenu* menu = core::service<core::EstadoMenu>();
    // A screen this click made goes with an abandoned click; the open one,
    // used while its menu item is disabled, stays as it is.
    std::unique_ptr<QWidget> nova;
    QWidget* tela = nullptr;
    // A disabled menu item stands for a contracts screen that is already open, so that one is used
    // again. Without a menu service a new screen is made.
    if (menu && !menu->itemHabilitado(item)) {
        tela = menu->mostraTelaAberta(nomeTela);
    } else {
        nova.reset(contratos.cria());
        tela = nova.get();
    }
    if (!tela) return;

    Tpastas& p = m_tela.pastas();
    const QString contrato = campo("Contrato");
    if (!contratos.Abrecpr(tela, contrato.isEmpty() ? codigoPasta() : contrato)
        && ui::confirm(s("Não existem detalhes de contratos associados, deseja criar?"))) {
        if (contrato.isEmpty()) {
            // The folder's code becomes its contract; a save that fails
            // (a lost connection offered to TrataErroRede by the save)
            // creates nothing.
            editaPasta();
            p.setValue(s("Contrato"), codigoPasta());
            if (!p.Gravar()) return;
        }
        // Read after the save, so numero is the contract the folder was just given and pasta is
        // the code it now has.
        const core::NovoContrato novo{.numero = campo("Contrato"),
                                      .cliente = campo("Cliente"),
                                      .conta = campo("PRConta"),
                                      .descricao = campo("Obs"),
                                      .pasta = codigoPasta()};
        if (!contratos.insereContrato(tela, novo)) return;
    }
    // Without a new screen, tela came from the menu service, so menu cannot be null here.
    if (!nova) {
        menu->mostraTelaAberta(nomeTela);
        return;
    }
    // From here nova no longer deletes the screen. It goes to the menu service if there is one;
    // otherwise WA_DeleteOnClose frees it when the user closes it.
    QWidget* w = nova.release();
    if (menu) {
        menu->mostraTela(item, nomeTela, w);
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

QString ValoresComplemento::codigoPasta() const
{
    // A folder being inserted has its code only when saved: the key the
    // save gives it.
    const Tpastas& p = m_tela.pastas();
    // Codigo "1234" with Numero "01" gives "1234-01". A Codigo_Comp that is already filled is used
    // even during an insert.
    if (p.isActive() && p.state() == db::DataSetState::Insert && campo("Codigo_Comp").isEmpty())
        return campo("Codigo") + QLatin1Char('-') + campo("Numero");
    return campo("Codigo_Comp");
}

void ValoresComplemento::btnDescContratoClick()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::ContratoInformacao), false)) return;
    if (!temPasta()) return;
    ui_common::TelaDescContrato* descricao = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("TDescContrato"), edtContrato, descricao)) {
        // Both texts come from the row as it stands, unsaved changes included; a folder without a
        // contract passes an empty number.
        descricao->abre(campo("Contrato"), campo("Cliente"));
        ui_common::showModal(w);
    }
}

} // namespace lavrix::folders
