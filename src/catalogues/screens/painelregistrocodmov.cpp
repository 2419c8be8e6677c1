/*
 * Builds the form of a movement code and binds its controls to the fields of the record set handed
 * in, so the form edits that set's current row and has no save of its own. The constructor creates
 * and opens three lists for the combos and wires the rules between check boxes. Later calls only
 * adjust what was built: ajustaEstado() follows the state of the record set, other methods lock or
 * hide parts, and the releListas() and releCodigos() pair reads the lists again. The order of
 * m_listas matters, as releCodigos() takes the first entry to be the list of codes.
 */
#include "catalogues/screens/painelregistrocodmov.h"

#include "catalogues/data/consultascodmov.h"
#include "catalogues/rules/ajustecatalogos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/listarestrita.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::catalogues {

namespace {

using ::lavrix::text::s;

// The button only gets its name and look here; what it clears is connected by the limpar helper in
// the constructor.
QToolButton* botaoLimpaRegistroCodMov(QWidget* parent, const char* nome)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("X"));
    b->setToolTip(s("Limpar"));
    return b;
}

} // namespace

// A field with a button (or a caption) beside it.
QWidget* campoComExtraCodMov(QWidget* campo, QWidget* extra)
{
    // Created without a parent, so the caller must put it in a layout, which adopts it. Adding the
    // two widgets moves them under this one, whatever parent they were created with, so hiding or
    // disabling the result reaches both.
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(campo, 1);
    h->addWidget(extra);
    return w;
}

PainelRegistroCodMov::PainelRegistroCodMov(db::RecordSet* codigos, bool backOffice, QWidget* parent)
    : QWidget(parent), m_codigos(codigos)
{
    db::RecordSet* t = codigos;
    QWidget* aba = this;
    setObjectName(s("pnlMovimentacao"));
    auto* v = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    auto* f1 = new QFormLayout;
    auto* f2 = new QFormLayout;
    topo->addLayout(f1, 1);
    topo->addLayout(f2, 1);
    v->addLayout(topo);

    // This helper and the next three capture the constructor's locals by reference, so they must
    // not be kept or called after it ends.
    auto edit = [&](const char* nome, const QString& campo, int tamanho) {
        auto* e = new QLineEdit(aba);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(tamanho);
        db::bindEdit(e, t, campo);
        return e;
    };
    auto check = [&](QWidget* pai, const char* nome, const QString& texto, const QString& campo) {
        auto* c = new QCheckBox(texto, pai);
        c->setObjectName(QString::fromLatin1(nome));
        // A checked box stands for 1 in the field and an unchecked one for 0.
        db::bindCheckBox(c, t, campo, 1, 0);
        return c;
    };
    auto combo = [&](QWidget* pai, const char* nome, const QStringList& itens, const QString& campo) {
        auto* c = new QComboBox(pai);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        db::bindComboBox(c, t, campo);
        return c;
    };
    auto limpar = [&](QWidget* pai, const char* nome, const QString& campo) {
        QToolButton* b = botaoLimpaRegistroCodMov(pai, nome);
        // The field name is captured by value, because the click comes long after the reference
        // passed to this helper has gone.
        ui::conecta(b, &QToolButton::clicked, this, [this, campo] { limpa(campo); });
        return b;
    };

    // Kept as a member because its read-only state changes with the record set: ajustaEstado()
    // opens it only for a new code.
    m_codigo = edit("edtCodigo", kCodigoCodMov, kTamanhoCodigoCodMov);
    f1->addRow(s("Código"), m_codigo);
    f1->addRow(s("Descrição"), edit("edtDescricao", s("Descricao"), 70));
    f1->addRow(s("Tipo de Movimentação"),
               combo(aba, "cbxTipoMov", {QString(), s("Decisao"), s("Depósito"), s("Financeiro"), s("Garantia"), s("Penhora"),
                                         s("Publicação")},
                     s("TIPOMOV")));
    auto* cbSetor = new QComboBox(aba);
    cbSetor->setObjectName(s("cbSetor"));
    // kCodigoCodMov names the key column here although the list holds sectors. Several lookups
    // below reuse it in the same way, so changing the constant affects them all.
    db::bindLookupCombo(cbSetor, t, s("CM_Setor"), core::datamGer().lookup(s("TSetor")), kCodigoCodMov, s("Descricao"));
    auto* rotuloSetor = new QLabel(s("Setor de Custo"));
    auto* linhaSetor = campoComExtraCodMov(cbSetor, limpar(aba, "btnLimpaSetor", s("CM_Setor")));
    f1->addRow(rotuloSetor, linhaSetor);
    // The label and the row are kept as a pair, because hiding the row alone would leave its
    // caption on the form. travaRegras() also disables this pair.
    m_setor = {rotuloSetor, linhaSetor};
    f1->addRow(s("Descrição Inglês"), edit("edtDescricaoIngles", s("Descricao_Ingles"), 100));
    f2->addRow(s("Status"), combo(aba, "cbxStatus", {s("Ativo"), s("Inativo")}, s("Status")));
    auto* rotuloIndice = new QLabel(s("Índice correção"));
    auto* linhaIndice = campoComExtraCodMov(edit("edtIndice", s("Indice_Correcao"), 5), limpar(aba, "btnLimpaIndice", s("Indice_Correcao")));
    f2->addRow(rotuloIndice, linhaIndice);
    // Held as a pair for mostraIndice(), for the same reason as the sector.
    m_indice = {rotuloIndice, linhaIndice};
    f2->addRow(QString(), check(aba, "chkMostraCli", s("Mostrar ao Cliente?"), s("MostraCli")));
    f2->addRow(QString(), check(aba, "chkSomentePastas", s("Exibir apenas em Pastas"), s("SomentePastas")));
    f2->addRow(QString(), check(aba, "chkObrigaValor", s("Obrigar o preenchimento do valor da movimentação"), s("obriga_vlr_mov")));
    f2->addRow(QString(), check(aba, "chkObrigaDecisao", s("Obrigar preenchimento da decisão"), s("obriga_decisao")));
    auto* cbNatureza = new QComboBox(aba);
    cbNatureza->setObjectName(s("cbxNatureza"));
    // The texts shown are not the item data: "Crédito" carries "C" and "Débito" carries "D". The
    // empty entry comes first, for a code without a nature.
    cbNatureza->addItem(QString(), QString());
    cbNatureza->addItem(s("Crédito"), s("C"));
    cbNatureza->addItem(s("Débito"), s("D"));
    db::bindComboBox(cbNatureza, t, s("CredDeb"));
    f2->addRow(s("Natureza dos valores "), cbNatureza);

    // The automatic deadline.
    auto* prazo = new QGroupBox(s("Prazo Automático"), aba);
    prazo->setObjectName(s("gbPrazo"));
    // Held as a plain widget so that travaRegras() can disable the whole group, controls included,
    // in one call.
    m_prazo = prazo;
    auto* fp = new QFormLayout(prazo);
    auto* edtPrazo = new QLineEdit(prazo);
    edtPrazo->setObjectName(s("edtPrazo"));
    db::bindEdit(edtPrazo, t, s("Prazo"));
    fp->addRow(s("Prazo"), edtPrazo);
    // Lists behind the record: every code (by description), the phases and
    // the instances.
    db::Database base = core::database();
    db::RecordSet* qryMovPrazo = NovaListaCodigosPorDescricao(base, this);
    db::RecordSet* qryFase = NovaListaFases(base, this);
    db::RecordSet* qryInstancia = NovaListaInstancias(base, this);
    // The list of codes has to stay first: releCodigos() reads only that entry again.
    m_listas = {qryMovPrazo, qryFase, qryInstancia};
    // Opened before the combos below are bound to them. The const view keeps the loop from
    // detaching the list, as Qt containers may do when iterated while not const.
    for (db::RecordSet* rs : std::as_const(m_listas)) rs->open();
    auto* edtMovPrazo = new QComboBox(prazo);
    edtMovPrazo->setObjectName(s("cbMovPrazo"));
    db::bindLookupCombo(edtMovPrazo, t, s("MovPrazo"), qryMovPrazo, kCodigoCodMov, s("Descricao"));
    // The combo has no empty entry added here, so the button beside it is the way to set the field
    // back to null.
    fp->addRow(s("Movimentação"), campoComExtraCodMov(edtMovPrazo, limpar(prazo, "btnLimpaMovPrazo", s("MovPrazo"))));
    m_diaUtil = check(prazo, "chkDiaUtil", s("Prazo (Dia útil)"), s("Prazo_Dia_Util"));
    m_diaMisto = check(prazo, "chkDiaMisto", s("Prazo (Dia misto)"), s("Prazo_Dia_Misto"));
    auto* dias = new QHBoxLayout;
    dias->addWidget(m_diaUtil);
    dias->addWidget(m_diaMisto);
    fp->addRow(dias);
    auto* cbData = new QComboBox(prazo);
    cbData->setObjectName(s("cbxDataPrazo"));
    // The field's two choices are carried as item data: 0 for the date of insertion, 1 for the
    // date of the movement.
    cbData->addItem(s("Data de Inserção"), 0);
    cbData->addItem(s("Data da Movimentação"), 1);
    db::bindComboBox(cbData, t, s("DataPrazo"));
    auto* ajudaData = new QToolButton(prazo);
    ajudaData->setObjectName(s("btnAjudaDataPrazo"));
    ajudaData->setText(QStringLiteral("?"));
    fp->addRow(s("Data do Prazo"), campoComExtraCodMov(cbData, ajudaData));
    // Dropped down, the lists offer only active lawyers and service types;
    // closed, they show whatever the code holds.
    auto* cbResp = new ui_common::ListaRestrita(prazo);
    cbResp->setObjectName(s("cbResponsavel"));
    db::RecordSet* advogados = core::datamGer().lookup(s("TAdvogado"));
    db::bindLookupCombo(cbResp, t, s("Prazo_Email"), advogados, kCodigoCodMov, s("Nome"));
    // Looks up the status by the code held in item i, not by row number, so the order of the items
    // need not match the rows. The text has to be exactly "Ativo" for a lawyer to be offered.
    cbResp->setFiltro([cbResp, advogados](int i) {
        return db::lookupValue(*advogados, kCodigoCodMov, cbResp->itemData(i), s("Status")).toString() == QLatin1String("Ativo");
    });
    fp->addRow(s("Responsável (vazio para o responsável pela pasta)"),
               campoComExtraCodMov(cbResp, limpar(prazo, "btnLimpaResponsavel", s("Prazo_Email"))));
    auto* edtAviso = new QLineEdit(prazo);
    edtAviso->setObjectName(s("edtAvisoDias"));
    db::bindEdit(edtAviso, t, s("aviso_dias_antes"));
    fp->addRow(s("Aviso dias antes"), edtAviso);
    v->addWidget(prazo);

    auto* servico = new QGroupBox(s("Tipo de Serviço ( FT ) Padrão"), aba);
    auto* hs = new QHBoxLayout(servico);
    auto* cbServico = new ui_common::ListaRestrita(servico);
    cbServico->setObjectName(s("cbTipoServico"));
    db::RecordSet* servicos = core::datamGer().lookup(s("Tcodigo"));
    db::bindLookupCombo(cbServico, t, s("Codigo_TipoServico"), servicos, kCodigoCodMov, s("Descricao"));
    // Works like the filter for lawyers, but this list marks active entries with a number: 1 is
    // offered, while 0 or a null, which converts to 0, is not.
    cbServico->setFiltro([cbServico, servicos](int i) {
        return db::lookupValue(*servicos, kCodigoCodMov, cbServico->itemData(i), s("Ativo")).toInt() == 1;
    });
    hs->addWidget(campoComExtraCodMov(cbServico, limpar(servico, "btnLimpaTipoServico", s("Codigo_TipoServico"))));
    v->addWidget(servico);

    auto* interno = new QTabWidget(aba);
    interno->setObjectName(s("pgcRegras"));
    auto* alertas = new QWidget;
    auto* va = new QVBoxLayout(alertas);
    va->addWidget(check(alertas, "chkAlertaGed", s("Lançamento de GED na inserção da movimentação"), s("AlertaGed")));
    va->addWidget(check(alertas, "chkAlertaFT", s("Lançamento de Ficha Tempo na inserção da movimentação"), s("AlertaFT")));
    va->addWidget(check(alertas, "chkAlertaDebite", s("Lançamento de Debite na inserção da movimentação"), s("AlertaDebite")));
    va->addWidget(check(alertas, "chkAlertaObjeto", s("Inserção de Objeto na inserção da movimentação"), s("AlertaObjeto")));
    va->addWidget(check(alertas, "chkAlertaWorkFlow", s("WorkFlow ao inserir movimentação"), s("AlertaWorkFlow")));
    va->addWidget(check(alertas, "chkUsaDistribuicao", s("Apresentar na distribuição"), s("UsaDistribucao")));
    va->addWidget(check(alertas, "chkJustificativa", s("Exige justificativa na Dispensa de Prazos"), s("Justificativa_Dispensa_Prazo")));
    va->addWidget(check(alertas, "chkRestricaoCumprimento", s("Usuários P4 ou inferiores não cumprem prazos com essa ação"),
                        s("RestricaoCumprimento")));
    // The caption ends in a colon because the level edit stands right beside it, and the box
    // decides whether that edit can be used.
    m_restricaoData = check(alertas, "chkRestricaoData",
                             s("Alguns usuários não alteram data de prazo com essa ação. Nível de acesso permitido: "),
                             s("RestricaoDataPrazo"));
    m_nivelAcesso = edit("edtNivelAcesso", s("NivelAcessoDataPrazo"), 50);
    // Set by hand because toggled fires only on a change: a box that starts unchecked would
    // otherwise leave the edit enabled.
    m_nivelAcesso->setEnabled(false);
    va->addWidget(campoComExtraCodMov(m_restricaoData, m_nivelAcesso));
    va->addStretch();
    interno->addTab(alertas, s("Alertas"));

    auto* execucoes = new QWidget;
    // Kept so that travaRegras() can disable the page; the other tabs stay usable.
    m_execucoes = execucoes;
    auto* fe = new QFormLayout(execucoes);
    QStringList status{QString(), s("Ativa"), s("Inativa")};
    // The longer list is the default. Only when the system record is open and its Status flag is
    // true does the combo stay at three entries; otherwise five more make eight. The flag is not
    // read while the record is closed.
    if (!(core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("Status"))))
        status << s("Desaparecida") << s("Emprestada") << s("Especial") << s("Devolvida Cli.") << s("Documentos");
    // Extra statuses of the installation are added in both cases, so they come after the third or
    // the eighth entry.
    status << AjusteCatalogosDe(core::datamGer().instalacao()).statusPastaExtras;
    fe->addRow(s("Status da Pasta"), campoComExtraCodMov(combo(execucoes, "cbxStatusPasta", status, s("Alter_Status_pastas")),
                                             limpar(execucoes, "btnLimpaStatusPasta", s("Alter_Status_pastas"))));
    auto* edtFase = new QComboBox(execucoes);
    edtFase->setObjectName(s("cbFase"));
    db::bindLookupCombo(edtFase, t, s("Alter_Fase"), qryFase, kCodigoCodMov, s("Descricao"));
    fe->addRow(s("Fase"), campoComExtraCodMov(edtFase, limpar(execucoes, "btnLimpaFase", s("Alter_Fase"))));
    fe->addRow(s("Status Processo"),
               campoComExtraCodMov(combo(execucoes, "cbxStatusProcesso", {QString(), s("Não aplicável"), s("Ativo"), s("Suspenso"), s("Encerrado")},
                              s("Alter_Status_Processo")),
                        limpar(execucoes, "btnLimpaStatusProcesso", s("Alter_Status_Processo"))));
    interno->addTab(execucoes, s("Execuções"));

    auto* inserir = new QWidget;
    auto* fi = new QFormLayout(inserir);
    auto* edtInstancia = new QComboBox(inserir);
    edtInstancia->setObjectName(s("cbInstancia"));
    db::bindLookupCombo(edtInstancia, t, s("Codigo_Instancia"), qryInstancia, kCodigoCodMov, s("Descicao"));
    auto* ajudaInstancia = new QToolButton(inserir);
    ajudaInstancia->setObjectName(s("btnAjudaInstancia"));
    ajudaInstancia->setText(QStringLiteral("?"));
    fi->addRow(s("Instância"), campoComExtraCodMov(edtInstancia, ajudaInstancia));
    auto* ajudaVigilo = new QToolButton(inserir);
    ajudaVigilo->setObjectName(s("btnAjudaVigilo"));
    ajudaVigilo->setText(QStringLiteral("?"));
    fi->addRow(QString(), campoComExtraCodMov(check(inserir, "chkVigilo", s("Atualizar informações pelo Vigilo"), s("Atualiza_Distribuicao_Vigilo")),
                                   ajudaVigilo));
    interno->addTab(inserir, s("Inserir"));

    auto* providencia = new QWidget;
    auto* vp = new QVBoxLayout(providencia);
    vp->addWidget(check(providencia, "chkUsarOS", s("Usar no sistema de OS/Providência"), s("UsarOS")));
    auto* formulario = new QGroupBox(s("Formulário Cumprimento(Lavweb)"), providencia);
    auto* hf = new QHBoxLayout(formulario);
    auto* edtFormulario = new QLineEdit(formulario);
    edtFormulario->setObjectName(s("edtFormulario"));
    edtFormulario->setMaxLength(40);
    db::bindEdit(edtFormulario, t, s("formulario_id"));
    hf->addWidget(campoComExtraCodMov(edtFormulario, limpar(formulario, "btnLimpaFormulario", s("formulario_id"))));
    // The group is hidden, not left out: the edit stays bound to formulario_id even when the form
    // is not for the back office.
    formulario->setVisible(backOffice);
    vp->addWidget(formulario);
    auto* corresp = new QGroupBox(s("Prazos do Correspondente "), providencia);
    auto* fc = new QFormLayout(corresp);
    auto* edtAceitar = new QLineEdit(corresp);
    edtAceitar->setObjectName(s("edtAceitar"));
    db::bindEdit(edtAceitar, t, s("Prazo_Aceitar_Corresp"));
    // The extra slot holds the unit here instead of a button. The two correspondent deadlines use
    // different units, so their numbers cannot be compared directly.
    fc->addRow(s("Aceitar em"), campoComExtraCodMov(edtAceitar, new QLabel(s("horas úteis"))));
    auto* edtCumprir = new QLineEdit(corresp);
    edtCumprir->setObjectName(s("edtCumprir"));
    db::bindEdit(edtCumprir, t, s("Prazo_Cumprir_Corresp"));
    fc->addRow(s("Cumprir em"), campoComExtraCodMov(edtCumprir, new QLabel(s("dias úteis"))));
    vp->addWidget(corresp);
    vp->addStretch();
    interno->addTab(providencia, s("Providência \\ Correspondente"));
    v->addWidget(interno, 1);

    // The two ways of counting the days exclude each other.
    ui::conecta(m_diaUtil, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_diaMisto->isChecked()) m_diaMisto->setChecked(false);
        m_diaMisto->setEnabled(!on);
    });
    // Mirrors the handler above. The two do not call each other endlessly, because the nested call
    // arrives with on false and then only enables a box.
    ui::conecta(m_diaMisto, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_diaUtil->isChecked()) m_diaUtil->setChecked(false);
        m_diaUtil->setEnabled(!on);
    });
    // Also fires when the program changes the box, not just on a click, so it has to cope with a
    // row that is merely being shown.
    ui::conecta(m_restricaoData, &QCheckBox::toggled, this, [this](bool on) {
        m_nivelAcesso->setEnabled(on);
        // A level means nothing without the restriction, so it goes back to null. The editing test
        // keeps browsing from one code to another from writing to the record, and the test for
        // empty text avoids a needless change.
        if (!on && m_codigos->isEditing() && !m_codigos->value(s("NivelAcessoDataPrazo")).toString().isEmpty())
            m_codigos->setValue(s("NivelAcessoDataPrazo"), QVariant());
    });
    // textEdited comes only from the user's typing, not from setText(), so putting the text in
    // capitals does not call this handler again. Typing "a" gives "A".
    ui::conecta(m_nivelAcesso, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) m_nivelAcesso->setText(t.toUpper());
    });
    ui::conecta(m_codigo, &QLineEdit::editingFinished, this, [this] {
        // Only a new code is reported, since an existing one is read-only here. The callback is
        // optional and runs when the user presses Enter or leaves the field.
        if (m_codigos->state() == db::DataSetState::Insert && aoDeixarCodigo) aoDeixarCodigo();
    });
    ui::conecta(ajudaInstancia, &QToolButton::clicked, this, [] {
        ui::information(s("O sistema só vai inserir uma nova distribuição, se a instância não estiver cadastrada."));
    });
    ui::conecta(ajudaVigilo, &QToolButton::clicked, this, [] {
        ui::information(s("Se uma nova instância for inserida por essa regra e essa opção estiver selecionada,\r o Vigilo vai "
                          "consultar a capa do processo e atualizar na distribuição, essa atualização pode demorar até 72 "
                          "horas.\r\rObs: as configurações do Vigilo devem estar ativas."));
    });
    ui::conecta(ajudaData, &QToolButton::clicked, this, [] {
        ui::information(s("Atenção! \rPara prazos automáticos gerados a partir de movimentações, cuja data seja baseada na "
                          "\rdata da movimentação, a data de inserção do prazo será igual à data da movimentação."));
    });
}


// The owner passes in the state, so this has to be called when the record set changes state or
// row.
void PainelRegistroCodMov::ajustaEstado(db::DataSetState estado)
{
    m_codigo->setReadOnly(estado != db::DataSetState::Insert);
    // Two rows in turn may both have the box checked, in which case toggled does not fire, so the
    // edit is set from the box here as well.
    m_nivelAcesso->setEnabled(m_restricaoData->isChecked());
}

void PainelRegistroCodMov::focaCodigo() { m_codigo->setFocus(); }

// Locks the deadline group, the executions page and the sector row with its label. Nothing in this
// class enables them again, so the lock lasts as long as the form.
void PainelRegistroCodMov::travaRegras()
{
    // The handlers of the day boxes may still enable a box inside the group, but Qt keeps a child
    // disabled while its parent is.
    for (QWidget* w : QList<QWidget*>{m_prazo, m_execucoes} + m_setor) w->setEnabled(false);
}

void PainelRegistroCodMov::mostraSetor(bool visivel)
{
    for (QWidget* w : std::as_const(m_setor)) w->setVisible(visivel);
}

void PainelRegistroCodMov::mostraIndice(bool visivel)
{
    for (QWidget* w : std::as_const(m_indice)) w->setVisible(visivel);
}

// Closing first makes open() run the query again, so rows added elsewhere appear in the combos.
// The lookups taken from the data module are not in m_listas and are not read again here.
void PainelRegistroCodMov::releListas()
{
    for (db::RecordSet* rs : std::as_const(m_listas)) {
        rs->close();
        rs->open();
    }
}

// Reads only the list behind the deadline's movement combo, for when just the codes have changed;
// phases and instances stay as they are.
void PainelRegistroCodMov::releCodigos()
{
    m_listas.first()->close();
    m_listas.first()->open();
}

void PainelRegistroCodMov::limpa(const QString& campo)
{
    db::RecordSet& t = *m_codigos;
    // With no current row there is nothing to clear, so the click does nothing.
    if (!t.isActive() || t.isEmpty()) return;
    // A row being browsed is put into editing first. In Edit or Insert this is skipped, so a new
    // row stays an insert and earlier changes are kept.
    if (t.state() == db::DataSetState::Browse) t.edit();
    // Stores null, not empty text or zero. The row is left in editing, so the change still has to
    // be saved or cancelled like any other.
    t.setValue(campo, QVariant());
}

} // namespace lavrix::catalogues
