/*
 * Shows and edits one configuration record. carrega fills the combos, keeps the record read in
 * m_lida and gathers the settings that choose which selector each picker opens. The first change
 * by the user takes m_estado from Navegando to Editando, or to Inserindo when no row was stored.
 * coleta lays the controls' values over m_lida. posta hands that record on to be written, while
 * gravado writes nothing and just brings the panel's state up to date after a save made by its
 * caller.
 */
#include "integrations/screens/painelconfigpirel.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/pickers/resultadoseletor.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::integrations {

namespace {

// Captions hold accented letters in UTF-8; read as Latin-1, the á of Responsável would become two
// characters.
QString cp(const char* t) { return QString::fromUtf8(t); }

QPushButton* botaoPirel(QWidget* dono, const char* nome, const char* texto)
{
    auto* b = new QPushButton(cp(texto), dono);
    b->setObjectName(cp(nome));
    b->setAutoDefault(false);
    // The picker and clear buttons are recognised by their captions and kept narrow.
    if (b->text() == QLatin1String("...") || b->text() == QLatin1String("X")) b->setFixedWidth(30);
    return b;
}

void enchePirel(QComboBox* c, const QList<OpcaoPirel>& opcoes)
{
    c->clear();
    // Index 0 is the blank entry with no value. limpa and escolheValorPirel rely on that position.
    c->addItem(QString(), QVariant());
    for (const OpcaoPirel& o : opcoes) c->addItem(o.texto, o.valor);
}

// Selects a stored value without losing one the list lacks. With entries blank, 1 and 2, a stored
// 9 is appended at index 3 and selected, so coleta gives 9 back instead of an empty value.
void escolheValorPirel(QComboBox* c, const QString& valor)
{
    if (valor.isEmpty()) {
        c->setCurrentIndex(0);
        return;
    }
    int i = c->findData(valor);
    if (i < 0) {
        c->addItem(valor, valor);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

// The blank entry and a combo with no selection both give an empty string.
QString valorPirel(const QComboBox* c) { return c->currentData().toString(); }

} // namespace

PainelConfigPirel::PainelConfigPirel(QWidget* parent) : QWidget(parent)
{
    setObjectName(cp("ts_configuracao"));
    auto* g = new QGridLayout(this);
    int linha = 0;
    // Uses the current value of linha through the reference and does not advance it; the caller
    // does that after the last control of a row. The label goes in col and the field in col + 1,
    // leaving col + 2 for a button.
    auto rotulo = [&](const char* texto, QWidget* campo, int col = 0) {
        g->addWidget(new QLabel(cp(texto), this), linha, col);
        g->addWidget(campo, linha, col + 1);
    };
    auto edit = [&](const char* nome, int max) {
        auto* e = new QLineEdit(this);
        e->setObjectName(cp(nome));
        e->setMaxLength(max);
        return e;
    };
    auto combo = [&](const char* nome) {
        auto* c = new QComboBox(this);
        c->setObjectName(cp(nome));
        return c;
    };

    dbCliente = edit("dbCliente", 50);
    // Filled by the picker alone, as are the other read-only boxes.
    dbCliente->setReadOnly(true);
    lblNomeCliente = new QLabel(this);
    lblNomeCliente->setObjectName(cp("lblNomeCliente"));
    QPushButton* btnCliente = botaoPirel(this, "btnCliente", "...");
    rotulo("Cliente", dbCliente);
    g->addWidget(btnCliente, linha, 2);
    g->addWidget(lblNomeCliente, linha++, 3, 1, 3);

    dbSetor = edit("dbSetor", 20);
    dbSetor->setReadOnly(true);
    lblDescricaoSetor = new QLabel(this);
    lblDescricaoSetor->setObjectName(cp("lblDescricaoSetor"));
    QPushButton* btnSetor = botaoPirel(this, "btnSetor", "...");
    rotulo("Setor", dbSetor);
    g->addWidget(btnSetor, linha, 2);
    g->addWidget(lblDescricaoSetor, linha++, 3, 1, 3);

    dbContaIdentificadora = edit("dbContaIdentificadora", 50);
    dbContaIdentificadora->setReadOnly(true);
    rotulo("Conta / ident. cliente", dbContaIdentificadora);
    // No pointer is kept; the connection at the end finds the button by its object name, so that
    // name must match there.
    g->addWidget(botaoPirel(this, "btnConta", "..."), linha, 2);
    dbContrato = edit("dbContrato", 100);
    dbContrato->setReadOnly(true);
    rotulo("Contrato", dbContrato, 3);
    g->addWidget(botaoPirel(this, "btnContrato", "..."), linha++, 5);

    struct Limpavel {
        // A reference to the member pointer, because the combo does not exist yet: the loop below
        // creates it and stores it through this reference.
        QComboBox*& combo;
        const char* nome;
        const char* rotulo;
        const char* botao;
    };
    const Limpavel limpaveis[] = {
        {cbTipoProjeto, "cbTipoProjeto", "Tipo do projeto / processo", "btnLimpaTipoProjeto"},
        {cbFaseProjeto, "cbFaseProjeto", "Fase do projeto / processo", "btnLimpaFaseProjeto"},
        {cbRito, "cbRito", "Rito", "btnLimpaRito"},
        {cbEsfera, "cbEsfera", "Esferas", "btnLimpaEsfera"},
        {cbStatusCliente, "cbStatusCliente", "Status do cliente", "btnLimpaStatusCliente"},
        {cbUnidade, "cbUnidade", "Unidade / planta do cliente", "btnLimpaUnidade"},
        {cbResponsavel, "cbResponsavel", "Responsável", "btnLimpaResponsavel"},
    };
    int col = 0;
    for (const Limpavel& l : limpaveis) {
        l.combo = combo(l.nome);
        rotulo(l.rotulo, l.combo, col);
        QPushButton* b = botaoPirel(this, l.botao, "X");
        b->setToolTip(cp("Limpar"));
        g->addWidget(b, linha, col + 2);
        // Copied by value for the lambda, since l refers to a local array that is gone when the
        // constructor ends.
        QComboBox* alvo = l.combo;
        ui::conecta(b, &QPushButton::clicked, this, [this, alvo] { limpa(alvo); });
        // activated comes from the user's choice and not from setCurrentIndex, so filling the
        // panel does not start an edit.
        ui::conecta(alvo, &QComboBox::activated, this, [this] { entraEdicao(); });
        // Two combos share a row, at columns 0 and 3, and the row advances after the second.
        if (col == 0) col = 3;
        else {
            col = 0;
            ++linha;
        }
    }
    // Closes a half-filled row: seven combos leave the last one alone at column 0 with col at 3,
    // and the next controls would otherwise land on its row.
    if (col != 0) ++linha;

    dbCodMov = edit("dbCodMov", 50);
    dbCodMov->setReadOnly(true);
    rotulo("Movimentação de audiência", dbCodMov);
    g->addWidget(botaoPirel(this, "btnCodMov", "..."), linha, 2);
    cbStatusWorkflow = combo("cbStatusWorkflow");
    // Filled once here with its own blank entry, as this list needs no database; carrega does not
    // refill it.
    cbStatusWorkflow->addItem(QString(), QVariant());
    for (const QString& s : ListaStatusPastaPirel()) cbStatusWorkflow->addItem(s, s);
    rotulo("Status", cbStatusWorkflow, 3);
    ++linha;

    auto* ws = new QGroupBox(cp("Configuração WebService"), this);
    ws->setObjectName(cp("gbWebService"));
    auto* wl = new QGridLayout(ws);
    edtUsuarioWs = edit("edtUsuarioWs", 40);
    edtSenha = edit("edtSenha", kSenhaPirelMaxima);
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setPlaceholderText(cp("(mantida)"));
    edtCodigoCompanhia = edit("edtCodigoCompanhia", 20);
    edtUpdateReceived = edit("edtUpdateReceived", 5);
    wl->addWidget(new QLabel(cp("Usuário"), ws), 0, 0);
    // edit() made the boxes children of the panel; adding them to this layout moves them into the
    // group box.
    wl->addWidget(edtUsuarioWs, 0, 1);
    wl->addWidget(new QLabel(cp("Senha"), ws), 0, 2);
    wl->addWidget(edtSenha, 0, 3);
    wl->addWidget(new QLabel(cp("Cód. Companhia"), ws), 1, 0);
    wl->addWidget(edtCodigoCompanhia, 1, 1);
    wl->addWidget(new QLabel(cp("Update received"), ws), 1, 2);
    wl->addWidget(edtUpdateReceived, 1, 3);
    g->addWidget(ws, linha++, 0, 1, 6);
    // The empty row below takes the spare height, and the two field columns share the spare width.
    g->setRowStretch(linha, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(4, 1);

    // textEdited reports typing and not setText, so mostra can fill these boxes without starting
    // an edit.
    for (QLineEdit* e : {edtUsuarioWs, edtSenha, edtCodigoCompanhia, edtUpdateReceived})
        ui::conecta(e, &QLineEdit::textEdited, this, [this] { entraEdicao(); });
    ui::conecta(cbStatusWorkflow, &QComboBox::activated, this, [this] { entraEdicao(); });
    ui::conecta(btnCliente, &QPushButton::clicked, this, [this] { escolheCliente(); });
    ui::conecta(btnSetor, &QPushButton::clicked, this, [this] { escolheSetor(); });
    ui::conecta(findChild<QPushButton*>(cp("btnConta")), &QPushButton::clicked, this, [this] { escolheConta(); });
    ui::conecta(findChild<QPushButton*>(cp("btnContrato")), &QPushButton::clicked, this, [this] { escolheContrato(); });
    ui::conecta(findChild<QPushButton*>(cp("btnCodMov")), &QPushButton::clicked, this, [this] { escolheCodMov(); });
}

void PainelConfigPirel::carrega(db::Database& db)
{
    const ListasPirel l = LeListasPirel(db);
    // The combos must be filled before mostra runs: filling clears them, and the stored values are
    // then searched for in the new lists.
    enchePirel(cbTipoProjeto, l.tipos);
    enchePirel(cbFaseProjeto, l.fases);
    enchePirel(cbRito, l.ritos);
    enchePirel(cbEsfera, l.esferas);
    enchePirel(cbStatusCliente, l.statusCliente);
    enchePirel(cbResponsavel, l.advogados);
    enchePirel(cbUnidade, l.plantas);
    const std::optional<ConfigPirel> c = LeConfigPirel(db);
    // Remembered because it decides later whether the first change counts as an insertion or an
    // edit. Without a row the panel shows a default record.
    m_temLinha = c.has_value();
    m_lida = c.value_or(ConfigPirel{});
    mostra(m_lida);
    m_estado = Estado::Navegando;
    core::TDatam_Ger& dm = core::datamGer();
    m_situacao.perfil = dm.instalacao();
    // This setting is read as text and counts as on just for 1, after trimming; the two below are
    // read as logical values.
    m_situacao.setorCustoInativo = dm.sistemaTexto(cp("SetorCustoInativo")).trimmed() == QLatin1String("1");
    m_situacao.apenasContasAtivas = dm.sistemaLogico(cp("ApenasContasAtivas"));
    m_situacao.iniciaContrato = dm.LeParametroLogico(cp("IniciaContrato"));
}

void PainelConfigPirel::mostra(const ConfigPirel& c)
{
    dbCliente->setText(c.cliente);
    lblNomeCliente->setText(c.nomeCliente);
    dbSetor->setText(c.setor);
    lblDescricaoSetor->setText(c.descricaoSetor);
    dbContaIdentificadora->setText(c.contaIdent);
    dbContrato->setText(c.contrato);
    dbCodMov->setText(c.codMov);
    escolheValorPirel(cbTipoProjeto, c.tipoProjeto);
    escolheValorPirel(cbFaseProjeto, c.faseProjeto);
    escolheValorPirel(cbRito, c.rito);
    escolheValorPirel(cbEsfera, c.esfera);
    escolheValorPirel(cbUnidade, c.unidade);
    escolheValorPirel(cbStatusCliente, c.statusCliente);
    escolheValorPirel(cbResponsavel, c.responsavel);
    escolheValorPirel(cbStatusWorkflow, c.statusWorkflow);
    edtUsuarioWs->setText(c.usuarioWs);
    // A stored password is never restored into the box.
    edtSenha->clear();
    edtCodigoCompanhia->setText(c.codigoCompanhia);
    edtUpdateReceived->setText(c.updateReceived);
}

ConfigPirel PainelConfigPirel::coleta() const
{
    // Starting from the record last read keeps the values of fields that have no control here. The
    // typed password is left out; senhaDigitada gives it separately.
    ConfigPirel c = m_lida;
    c.cliente = dbCliente->text().trimmed();
    c.setor = dbSetor->text().trimmed();
    c.contaIdent = dbContaIdentificadora->text().trimmed();
    c.contrato = dbContrato->text().trimmed();
    c.codMov = dbCodMov->text().trimmed();
    c.tipoProjeto = valorPirel(cbTipoProjeto);
    c.faseProjeto = valorPirel(cbFaseProjeto);
    c.rito = valorPirel(cbRito);
    c.esfera = valorPirel(cbEsfera);
    c.unidade = valorPirel(cbUnidade);
    c.statusCliente = valorPirel(cbStatusCliente);
    c.responsavel = valorPirel(cbResponsavel);
    c.statusWorkflow = valorPirel(cbStatusWorkflow);
    // The web service texts are taken as typed, while the picked codes above are trimmed.
    c.usuarioWs = edtUsuarioWs->text();
    c.codigoCompanhia = edtCodigoCompanhia->text();
    c.updateReceived = edtUpdateReceived->text();
    c.nomeCliente = lblNomeCliente->text();
    c.descricaoSetor = lblDescricaoSetor->text();
    return c;
}

// Must be read before gravado, which empties the box.
QString PainelConfigPirel::senhaDigitada() const { return edtSenha->text(); }

void PainelConfigPirel::entraEdicao()
{
    // Just the first change counts; later ones keep the state already chosen, so an insertion does
    // not turn into an edit.
    if (m_estado != Estado::Navegando) return;
    m_estado = m_temLinha ? Estado::Editando : Estado::Inserindo;
}

// Does nothing unless an edit is open. The state changes after the write, so an exception from it
// leaves the edit pending.
void PainelConfigPirel::posta(db::Database& db)
{
    if (m_estado == Estado::Navegando) return;
    PostaConfigPirelLinha(db, coleta());
    m_temLinha = true;
    m_estado = Estado::Navegando;
}

void PainelConfigPirel::gravado()
{
    m_temLinha = true;
    m_estado = Estado::Navegando;
    // The saved values become the new base for coleta.
    m_lida = coleta();
    edtSenha->clear();
}

void PainelConfigPirel::limpa(QComboBox* c)
{
    // setCurrentIndex does not raise activated, so the edit has to be started by hand.
    entraEdicao();
    c->setCurrentIndex(0);
}

void PainelConfigPirel::escolheCliente()
{
    // Read before entraEdicao changes the state. With no stored row, the first click passes false
    // and a second one passes true.
    const bool jaInserindo = m_estado == Estado::Inserindo;
    entraEdicao();
    dbCliente->setFocus();
    ui_common::PedidoSeletor p;
    p.operacao = OperacaoClientePirel(m_situacao, jaInserindo);
    p.atual = dbCliente->text();
    const std::optional<QString> r = ui_common::escolheCodigos(p);
    // A cancelled or empty answer keeps the present client and name.
    if (r && !r->isEmpty()) {
        const ui_common::CodigoNome cn = ui_common::SeparaCodigoNome(*r);
        dbCliente->setText(cn.codigo);
        // The name is looked up just when the selector returned the code without one.
        lblNomeCliente->setText(cn.nome.isEmpty() ? nomeClientePirel(core::database(), cn.codigo) : cn.nome);
    }
    dbCliente->setFocus();
}

void PainelConfigPirel::escolheSetor()
{
    // Both flags are taken before entraEdicao, so a first click while browsing passes false for
    // each.
    const bool inserindo = m_estado == Estado::Inserindo;
    const bool editando = m_estado == Estado::Editando;
    entraEdicao();
    ui_common::PedidoSeletor p;
    p.operacao = OperacaoSetorPirel(m_situacao, inserindo, editando);
    p.atual = dbSetor->text();
    const std::optional<QString> r = ui_common::escolheCodigos(p);
    if (r && !r->isEmpty()) {
        const ui_common::CodigoNome cn = ui_common::SeparaCodigoNome(*r);
        dbSetor->setText(cn.codigo);
        lblDescricaoSetor->setText(cn.nome.isEmpty() ? descricaoSetorPirel(core::database(), cn.codigo) : cn.nome);
    }
    dbSetor->setFocus();
}

void PainelConfigPirel::escolheConta()
{
    // As with the client, this is the state before the click.
    const bool inserindo = m_estado == Estado::Inserindo;
    entraEdicao();
    ui_common::PedidoSeletor p;
    p.operacao = OperacaoContaPirel(m_situacao, inserindo);
    p.atual = dbContaIdentificadora->text();
    // The selector receives the client now in the box, even if it is not saved yet.
    p.argumento = dbCliente->text();
    // Unlike the client and sector pickers, an empty answer is written and clears the box; just a
    // missing answer leaves it unchanged.
    if (const std::optional<QString> r = ui_common::escolheCodigos(p)) dbContaIdentificadora->setText(*r);
}

void PainelConfigPirel::escolheContrato()
{
    // The state is not needed here, since the operation depends on the settings alone. An empty
    // answer clears the contract too.
    entraEdicao();
    ui_common::PedidoSeletor p;
    p.operacao = OperacaoContratoPirel(m_situacao);
    p.atual = dbContrato->text();
    p.argumento = dbCliente->text();
    if (const std::optional<QString> r = ui_common::escolheCodigos(p)) dbContrato->setText(*r);
}

// A choice here saves the whole record, including changes pending in the other fields, because
// posta collects them all.
void PainelConfigPirel::escolheCodMov()
{
    entraEdicao();
    ui_common::PedidoSeletor p;
    p.operacao = cp("IniciaTipoMov");
    const std::optional<QString> r = ui_common::escolheCodigos(p);
    // Without an answer nothing is posted, but the edit opened above stays open.
    if (!r) return;
    dbCodMov->setText(*r);
    // The hearing movement is posted at once.
    posta(core::database());
}

} // namespace lavrix::integrations
