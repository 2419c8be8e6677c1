/*
 * Lets the user edit one workflow row through a set of selectors, boxes and a condition panel.
 * carregaListas fills the selectors, mostra puts a row into the controls and keeps a copy of it,
 * and lido lays the control values over that copy. User changes go through marcaEdicao, which
 * stays silent while mostra is running. The roulette, "Disparar Prazo" and "Altera Advogado" boxes
 * have click handlers that enable, clear or switch other controls, and most of that work is done
 * only while the row is in edit.
 */
#include "contracts/screens/editorworkflow.h"

#include "contracts/rules/gravacaoworkflow.h"
#include "platform/db/query.h"
#include "contracts/screens/controles.h"
#include "contracts/screens/painelcondicoesworkflow.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/listarestrita.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// The position in this table is the value stored in donoPrazo, so 3 shows "Resp.da Pasta". The
// security group must stay last, because preencheDono leaves it out by stopping one entry early.
const char* const kDonosWorkflow[] = {"Usuário", "Advogado Sócio", "Correspondente", "Resp.da Pasta",
                                      "Resp.Pela Inclusão ( da movimentação )", "Grupo de Segurança"};

QToolButton* botaoAjudaWorkflow(const char* nome)
{
    auto* b = nomeado(new QToolButton, nome);
    b->setText(s("?"));
    return b;
}

// The item of that key (item data), or none; a stored key the list no
// longer offers is shown by itself, so saving the row keeps it.
void escolheChave(QComboBox* c, const QVariant& chave)
{
    // A null key and an empty one both mean no selection. A key "X9" missing from the list is
    // appended with "X9" as both text and data and then selected; it stays in the selector until
    // carregaListas clears it.
    const QString k = chave.isNull() ? QString() : chave.toString();
    if (!k.isEmpty() && c->findData(k) < 0) c->addItem(k, k);
    c->setCurrentIndex(k.isEmpty() ? -1 : c->findData(k));
}

// No selection reads as an empty string, which escolheChave turns back into no selection.
QString chaveAtual(const QComboBox* c) { return c->currentIndex() < 0 ? QString() : c->currentData().toString(); }

// Group ids are held as text in the item data and converted back here. No selection gives nullopt,
// which keeps "no group" apart from an id of 0.
std::optional<int> grupoAtual(const QComboBox* c)
{
    if (c->currentIndex() < 0) return std::nullopt;
    return c->currentData().toInt();
}

} // namespace

EditorWorkflow::EditorWorkflow(std::function<bool()> garanteEdicao, std::function<bool()> editando, QWidget* parent)
    : QWidget(parent), m_garanteEdicao(std::move(garanteEdicao)), m_editando(std::move(editando))
{
    const auto lista = [](const char* nome) { return nomeado(new ui_common::ListaRestrita, nome); };
    cbDisparo = lista("cbDisparoWf");
    cbResultante = lista("cbResultanteWf");
    cbReferencia = lista("cbReferenciaWf");
    cbConsiderarReferencia = nomeado(new QComboBox, "cbConsiderarReferencia");
    // The position is the stored value of considerarReferencia, so new entries can only go at the
    // end.
    cbConsiderarReferencia->addItems({s("Não Considerar"), s("Considerar gerando Prazo Posterior"), s("Considerar gerando Prazo Anterior")});
    edtPrazo = nomeado(new QLineEdit, "edtPrazoWf");
    cbTempoWorkFlow = nomeado(new QComboBox, "CbTempoWorkFlow");
    // The stored prazoTipo is the position plus one: "Dias Úteis" is 1 and "Dias Mistos" is 5. The
    // range test in mostra depends on there being five entries.
    cbTempoWorkFlow->addItems({s("Dias Úteis"), s("Dias Corridos"), s("Meses"), s("Anos"), s("Dias Mistos")});
    chkCalcPrazoDataMov = nomeado(new QCheckBox(s("Calcula prazo pela data de movimentação")), "chkCalcPrazoDataMov");
    edtAvisarAntes = nomeado(new QLineEdit, "edtAvisarAntes");
    chkPrazoFatal = nomeado(new QCheckBox(s("Prazo fatal")), "chkPrazoFatal");
    spPrazoFatalDias = nomeado(new QSpinBox, "spPrazoFatalDias");
    spPrazoFatalDias->setRange(0, 9999);
    cbTratamentoDependencia = nomeado(new QComboBox, "cbTratamentoDependencia");
    // Stored as position plus one as well, with no value at all when nothing is selected.
    cbTratamentoDependencia->addItems({s("Bloquear Movimentação"), s("Não Disparar/Executar"), s("Ignorar Dependência")});
    cbEstrategico = nomeado(new QComboBox, "cbGerarPrazoEstrategico");
    cbEstrategico->addItems({s("Todos os processos"), s("Apenas os processos Estratégicos"), s("Apenas os processos Não Estratégicos")});
    chkDispararPrazo = nomeado(new QCheckBox(s("Disparar Prazo")), "chkDispararPrazo");
    chkAlteraAdvogado = nomeado(new QCheckBox(s("Altera Advogado")), "chkAlteraAdvogado");
    chkUsaRoleta = nomeado(new QCheckBox(s("Utiliza Roleta de Prazos")), "cbUsaRoleta");
    chkMostraSoRoleta = nomeado(new QCheckBox(s("Mostrar só grupos de roleta")), "cbMostraSoRoleta");
    cbUsuarioWf = nomeado(new QComboBox, "cbUsuarioWf");
    cbGrupoAdvWf = nomeado(new QComboBox, "cbGrupoAdvWf");
    cbSetorWf = lista("cbSetorWf");
    cbGrupoSegWf = lista("cbGrupoSegWf");
    cbDonoPrazo = nomeado(new QComboBox, "Cb_DonoPrazo");
    cbDonoUsuario = nomeado(new QComboBox, "cbDonoUsuario");
    cbDonoGrupo = lista("cbDonoGrupo");
    btApagaDono = botaoLimpar("btnApagaDono");
    btLimpaResultante = botaoLimpar("apaga_movimentacao_result_workFlow");
    auto* btLimpaReferencia = botaoLimpar("btnApagaReferencia");
    // The panel shares the editor's way into edit, and its changes pass through marcaEdicao, so
    // they are ignored too while a row is being shown.
    m_condicoes = nomeado(new PainelCondicoesWorkflow([this] { return m_garanteEdicao(); }, [this] { marcaEdicao(); }),
                          "PainelCondicoesWorkflow");
    edtObservacao = nomeado(new QPlainTextEdit, "edtObservacaoWf");
    edtObservacao->setMaximumHeight(60);

    // The movement selectors offer the active codes while dropped down; the
    // sector selector the active sectors where the setting asks it; the
    // recipient group the active groups (only the roulette's on demand);
    // the owner group the active groups of the roulette.
    for (ui_common::ListaRestrita* c : {cbDisparo, cbResultante, cbReferencia})
        c->setFiltro([this](int linha) { return linha >= m_codigos.size() || m_codigos[linha].ativo; });
    // The setting is read by carregaListas. As in the other filters, a line past the loaded list
    // is a stored key that escolheChave appended, and it stays on offer.
    cbSetorWf->setFiltro([this](int linha) { return !m_setorInativoFiltra || linha >= m_setores.size() || m_setores[linha].ativo; });
    // The box is read on each call, so ticking "Mostrar só grupos de roleta" narrows the list
    // without filling it again.
    cbGrupoSegWf->setFiltro([this](int linha) {
        if (linha >= m_grupos.size()) return true;
        return !m_grupos[linha].inativo && (!chkMostraSoRoleta->isChecked() || m_grupos[linha].roleta);
    });
    // An owner group must belong to the roulette whatever chkMostraSoRoleta says, since that box
    // concerns the recipient group only.
    cbDonoGrupo->setFiltro([this](int linha) { return linha >= m_grupos.size() || (!m_grupos[linha].inativo && m_grupos[linha].roleta); });

    // Puts two widgets on one form row. The first takes the spare width, and the layout makes both
    // children of the new container.
    const auto linha = [](QWidget* a, QWidget* b) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(a, 1);
        l->addWidget(b);
        return w;
    };
    auto* btAjudaDataMov = botaoAjudaWorkflow("SpeedButton26");
    auto* btAjudaRoleta = botaoAjudaWorkflow("btnAjudaRoleta");
    auto* btAjudaAdvogado = botaoAjudaWorkflow("btnAjudaAdvogado");
    auto* prazo = new QWidget;
    auto* lp = new QHBoxLayout(prazo);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(edtPrazo);
    lp->addWidget(cbTempoWorkFlow, 1);
    auto* fatal = new QWidget;
    auto* lf = new QHBoxLayout(fatal);
    lf->setContentsMargins(0, 0, 0, 0);
    lf->addWidget(chkPrazoFatal);
    lf->addWidget(spPrazoFatalDias);
    lf->addStretch();

    auto* geral = new QFormLayout;
    geral->addRow(s("Movimentação 'disparo'"), cbDisparo);
    geral->addRow(s("Prazo 'resultante'"), linha(cbResultante, btLimpaResultante));
    geral->addRow(s("Prazo 'referência'"), linha(cbReferencia, btLimpaReferencia));
    geral->addRow(QString(), cbConsiderarReferencia);
    geral->addRow(s("Prazo"), prazo);
    geral->addRow(QString(), linha(chkCalcPrazoDataMov, btAjudaDataMov));
    geral->addRow(s("Dias - avisar antes"), edtAvisarAntes);
    geral->addRow(QString(), fatal);
    geral->addRow(s("Tratamento da dependência"), cbTratamentoDependencia);
    geral->addRow(s("Gerar prazo para"), cbEstrategico);
    geral->addRow(QString(), linha(chkDispararPrazo, chkAlteraAdvogado));
    geral->addRow(QString(), linha(chkUsaRoleta, btAjudaRoleta));
    geral->addRow(s("Observação"), edtObservacao);

    gbDestinatarios = nomeado(new QGroupBox(s("Destinatários ")), "gbDestinatarios");
    auto* dest = new QFormLayout(gbDestinatarios);
    // The clear buttons, selectors and labels are parallel arrays: entry i of each describes the
    // same recipient row, so they must be reordered together.
    QToolButton* limpaDest[] = {botaoLimpar("apaga_usuario_workFlow"), botaoLimpar("apaga_grupo_workFlow"),
                                botaoLimpar("apaga_setor_custo"), botaoLimpar("SB_Limpar_GrupoSeguranca")};
    QComboBox* dests[] = {cbUsuarioWf, cbGrupoAdvWf, cbSetorWf, cbGrupoSegWf};
    const char* const rotulos[] = {"Usuário", "Grupos de Advogados", "Setor de Custo", "Grupo de Segurança"};
    for (int i = 0; i < 4; ++i) {
        dest->addRow(s(rotulos[i]), linha(dests[i], limpaDest[i]));
        // The lambda outlives the local array, so it captures a copy of the pointer instead of the
        // array and index.
        QComboBox* c = dests[i];
        ui::conecta(limpaDest[i], &QToolButton::clicked, this, [this, c] { limpa(c); });
    }
    dest->addRow(QString(), chkMostraSoRoleta);
    // The order of these rows is the index into m_prazosEmails, and the flag tables in mostra and
    // lido repeat it. Moving one entry here alone would store a box's state in another box's
    // field.
    const char* const caixas[][2] = {{"chkPrazoSocio", "Prazo p/Advogado Sócio"},
                                     {"chkPrazoCorrespondente", "Prazo p/Correspondente"},
                                     {"chkPrazoRespPasta", "Prazo p/Responsável da pasta"},
                                     {"chkPrazoCriadorMov", "Prazo p/Resp. pela inclusão (da movimentação)"},
                                     {"chkEmail", "Enviar e-mail p/ usuário"},
                                     {"chkEmailResponsavel", "Enviar e-mail p/ responsável"},
                                     {"chkEmailCliente", "Enviar e-mail p/ cliente"}};
    auto* grade = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        m_prazosEmails << nomeado(new QCheckBox(s(caixas[i][1])), caixas[i][0]);
        // Fills downwards, four to a column: box 5 lands on row 1 of column 1. The deadline boxes
        // form the first column and the e-mail boxes the second.
        grade->addWidget(m_prazosEmails.last(), i % 4, i / 4);
    }
    dest->addRow(grade);

    gbDono = nomeado(new QGroupBox(s("Dono do Prazo")), "gbDono");
    auto* dono = new QHBoxLayout(gbDono);
    dono->addWidget(cbDonoPrazo, 1);
    dono->addWidget(cbDonoUsuario, 1);
    dono->addWidget(cbDonoGrupo, 1);
    dono->addWidget(btApagaDono);

    auto* meio = new QVBoxLayout;
    meio->addWidget(gbDestinatarios);
    meio->addWidget(gbDono);
    meio->addStretch();
    auto* l = new QHBoxLayout(this);
    l->addLayout(geral, 1);
    l->addLayout(meio, 1);
    l->addWidget(m_condicoes, 1);

    // A change by the user puts a browsed row into edit.
    for (QComboBox* c : {static_cast<QComboBox*>(cbDisparo), static_cast<QComboBox*>(cbResultante),
                         static_cast<QComboBox*>(cbReferencia), cbConsiderarReferencia, cbTratamentoDependencia, cbEstrategico,
                         cbUsuarioWf, cbGrupoAdvWf, static_cast<QComboBox*>(cbSetorWf), static_cast<QComboBox*>(cbGrupoSegWf),
                         cbDonoUsuario, static_cast<QComboBox*>(cbDonoGrupo)})
        connect(c, &QComboBox::activated, this, [this] { marcaEdicao(); });
    // textEdited is emitted for typing but not for setText, so filling the fields from code marks
    // no change.
    for (QLineEdit* e : {edtPrazo, edtAvisarAntes}) connect(e, &QLineEdit::textEdited, this, [this] { marcaEdicao(); });
    // textChanged also fires when mostra sets the text, hence the check of m_mostrando. The spin
    // box's valueChanged below needs it for the same reason.
    connect(edtObservacao, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_mostrando) marcaEdicao();
    });
    connect(spPrazoFatalDias, &QSpinBox::valueChanged, this, [this] {
        if (!m_mostrando) marcaEdicao();
    });
    QList<QCheckBox*> marcas{chkCalcPrazoDataMov, chkPrazoFatal};
    marcas << m_prazosEmails;
    for (QCheckBox* c : marcas) connect(c, &QCheckBox::clicked, this, [this] { marcaEdicao(); });
    connect(cbTempoWorkFlow, &QComboBox::activated, this, [this] { marcaEdicao(); });
    // The owner kind decides which of the two owner selectors is visible, so the layout follows
    // the choice at once.
    connect(cbDonoPrazo, &QComboBox::activated, this, [this] {
        marcaEdicao();
        ajustaDono();
    });
    // marcaEdicao must come first: it announces the change so the row can enter edit, and
    // UsaRoletaClick touches the dependent controls only if m_editando already answers true. The
    // next two boxes follow the same order.
    ui::conecta(chkUsaRoleta, &QCheckBox::clicked, this, [this] {
        marcaEdicao();
        UsaRoletaClick();
    });
    ui::conecta(chkAlteraAdvogado, &QCheckBox::clicked, this, [this] {
        marcaEdicao();
        AlteraAdvogadoClick();
    });
    ui::conecta(chkDispararPrazo, &QCheckBox::clicked, this, [this] {
        marcaEdicao();
        DispararPrazoClick();
    });
    // This box narrows what is offered and is not a value of the row, so it marks no edit and lido
    // does not read it.
    connect(chkMostraSoRoleta, &QCheckBox::clicked, this, [this] { cbGrupoSegWf->update(); });
    connect(edtAvisarAntes, &QLineEdit::editingFinished, this, [this] { AvisarAntesExit(); });
    ui::conecta(btLimpaResultante, &QToolButton::clicked, this, [this] {
        limpa(cbResultante);
    });
    ui::conecta(btLimpaReferencia, &QToolButton::clicked, this, [this] { limpa(cbReferencia); });
    ui::conecta(btApagaDono, &QToolButton::clicked, this, [this] { limpaDono(); });
    ui::conecta(btAjudaRoleta, &QToolButton::clicked, this, [] {
        ui::information(s("Essa opção permite informar um grupo de segurança como destinatário do prazo ou dono do prazo.\n"
                          "A cada acionamento de prazos, um usuário do grupo de segurança será selecionado como destinatário "
                          "ou dono do prazo.\n"
                          "No próximo acionamento, outro usuário será selecionado, até que todos os usuários do grupo tenham "
                          "recebido prazos."));
    });
    ui::conecta(btAjudaAdvogado, &QToolButton::clicked, this, [] {
        ui::information(s("Ao utilizar este tipo de regra, não será possível disparar prazo nela. \n"
                          "Pois caso haja disparo de prazos para os responsáveis da pasta poderá haver conflito."));
    });
    ui::conecta(btAjudaDataMov, &QToolButton::clicked, this, [] {
        ui::information(s("Atenção! \nPara prazos automáticos gerados a partir de movimentações, cuja data seja baseada na \n"
                          "data da movimentação, a data de inserção do prazo será igual à data da movimentação."));
    });
    // Starts without the group kind; mostra fills the list again to suit the row it shows.
    preencheDono(false);
}

// Each filtered selector gets one item per element of its member list, in the same order and with
// inactive entries included, because the filters use the line number as an index into that list.
// Hidden entries still give a stored key its description. Filling an emptied selector selects its
// first item, so a row must be shown with mostra afterwards before lido is used.
void EditorWorkflow::carregaListas(db::Database& db, const QString& cliente, const CondicaoPolo& polo)
{
    m_codigos = dados::codigosMovimentacaoWorkflow(db);
    m_grupos = dados::gruposSegurancaWorkflow(db);
    m_setores = dados::setoresWorkflow(db);
    m_setorInativoFiltra = dados::parametro(db, s("SetorCustoInativo")).trimmed() == s("1");
    const QSignalBlocker b1(cbDisparo), b2(cbResultante), b3(cbReferencia);
    for (QComboBox* c : {static_cast<QComboBox*>(cbDisparo), static_cast<QComboBox*>(cbResultante), static_cast<QComboBox*>(cbReferencia)}) {
        c->clear();
        for (const CodigoMovimentacao& m : m_codigos) c->addItem(m.descricao, m.codigo);
    }
    for (QComboBox* c : {static_cast<QComboBox*>(cbGrupoSegWf), static_cast<QComboBox*>(cbDonoGrupo)}) {
        c->clear();
        // The id is stored as text because escolheChave searches for a string key.
        for (const dados::GrupoSegurancaItem& g : m_grupos) c->addItem(g.descricao, QString::number(g.id));
    }
    cbSetorWf->clear();
    for (const dados::ItemLista& i : m_setores) cbSetorWf->addItem(i.descricao, i.codigo);
    cbGrupoAdvWf->clear();
    for (const dados::ItemLista& i : dados::gruposAdvogadosWorkflow(db)) cbGrupoAdvWf->addItem(i.descricao, i.codigo);
    for (QComboBox* c : {cbUsuarioWf, cbDonoUsuario}) c->clear();
    // Only active lawyers are read. A row that names another one shows the bare code, which
    // escolheChave appends.
    db::Query q = db.select(s("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));
    while (q.next()) {
        cbUsuarioWf->addItem(q.text(s("Nome")), q.text(s("Codigo")));
        cbDonoUsuario->addItem(q.text(s("Nome")), q.text(s("Codigo")));
    }
    // The same condition as the cbDonoGrupo filter, but applied in advance, because the panel
    // receives a finished list.
    QList<dados::ItemLista> gruposRoleta;
    for (const dados::GrupoSegurancaItem& g : m_grupos)
        if (g.roleta && !g.inativo) gruposRoleta << dados::ItemLista{QString::number(g.id), g.descricao};
    m_condicoes->carregaListas(dados::listasCondicoesWorkflow(db, cliente), polo, gruposRoleta);
}

// Fills the controls from the row under m_mostrando, so that signals caused by the setters do not
// count as user changes. The copy in m_buffer is what lido starts from. The owner kinds are
// refilled before one is selected, ajustaDono runs after that selection, and the enabling calls
// come last because they read the boxes set above.
void EditorWorkflow::mostra(const WorkflowContrato& w)
{
    m_mostrando = true;
    m_buffer = w;
    escolheChave(cbDisparo, w.disparo);
    escolheChave(cbResultante, w.resultante);
    escolheChave(cbReferencia, w.referencia);
    cbConsiderarReferencia->setCurrentIndex(w.considerarReferencia);
    edtPrazo->setText(w.prazo ? QString::number(*w.prazo) : QString());
    // Types 1 to 5 become positions 0 to 4: type 3 selects "Meses". Anything else leaves the
    // selector empty, which lido reads back as 0.
    cbTempoWorkFlow->setCurrentIndex(w.prazoTipo >= 1 && w.prazoTipo <= 5 ? w.prazoTipo - 1 : -1);
    chkCalcPrazoDataMov->setChecked(w.calcPrazoDataMov);
    edtAvisarAntes->setText(QString::number(w.avisarAntes));
    chkPrazoFatal->setChecked(w.prazoFatal);
    spPrazoFatalDias->setValue(w.prazoFatalDias);
    // A stored 2 selects position 1, "Não Disparar/Executar"; a missing value selects nothing.
    cbTratamentoDependencia->setCurrentIndex(w.tratamentoDependencia ? *w.tratamentoDependencia - 1 : -1);
    cbEstrategico->setCurrentIndex(w.gerarParaEstrategico);
    edtObservacao->setPlainText(w.observacao);
    chkDispararPrazo->setChecked(w.dispararPrazo);
    chkAlteraAdvogado->setChecked(w.alteraAdvogado);
    chkUsaRoleta->setChecked(w.usaRoleta);
    escolheChave(cbUsuarioWf, w.advogado);
    escolheChave(cbGrupoAdvWf, w.grupoAdv);
    escolheChave(cbSetorWf, w.setorDisparo);
    escolheChave(cbGrupoSegWf, grupoEscolhido(w.grupoUsuario) ? QVariant(QString::number(*w.grupoUsuario)) : QVariant());
    // Same order as the boxes created in the constructor.
    const bool marcas[] = {w.prazoSocioPasta, w.prazoCorrespondentePasta, w.prazoRespPasta, w.prazoCriadorMov,
                           w.dispararEmail, w.dispararEmailResponsavel, w.dispararEmailCliente};
    for (int i = 0; i < 7; ++i) m_prazosEmails[i]->setChecked(marcas[i]);
    m_condicoes->mostra(w);
    // Showing a row: "Mostrar só grupos de roleta" only with the roulette;
    // outside editing the owner kinds offered follow the row's roulette.
    if (!w.usaRoleta) chkMostraSoRoleta->setChecked(false);
    chkMostraSoRoleta->setVisible(w.usaRoleta);
    if (!m_editando()) preencheDono(w.usaRoleta);
    // With the five kinds offered without roulette, an owner of 5 is out of range and shows as no
    // selection.
    cbDonoPrazo->setCurrentIndex(w.donoPrazo < cbDonoPrazo->count() ? w.donoPrazo : -1);
    escolheChave(cbDonoUsuario, w.donoPrazoUsuario);
    escolheChave(cbDonoGrupo, grupoEscolhido(w.grupoDono) ? QVariant(QString::number(*w.grupoDono)) : QVariant());
    ajustaDono();
    HabilitaDestinatarios(w.alteraAdvogado);
    HabilitaResponsaveis(w.dispararPrazo);
    m_mostrando = false;
}

// Starts from the row last shown, so fields that have no control here keep their values. It
// changes neither the controls nor the buffer, and may be called at any moment.
WorkflowContrato EditorWorkflow::lido() const
{
    WorkflowContrato w = m_buffer;
    w.disparo = chaveAtual(cbDisparo);
    w.resultante = chaveAtual(cbResultante);
    // gerada belongs to the resulting deadline, so it goes when that selector is empty; otherwise
    // the buffered value stays.
    if (w.resultante.isEmpty()) w.gerada.clear();
    w.referencia = chaveAtual(cbReferencia);
    // No selection is stored as 0, the same as "Não Considerar".
    w.considerarReferencia = std::max(0, cbConsiderarReferencia->currentIndex());
    bool ok = false;
    // Blank or non-numeric text gives no term at all, while "0" gives a term of 0; mostra keeps
    // the two apart by showing blank for the former.
    const int prazo = edtPrazo->text().trimmed().toInt(&ok);
    w.prazo = ok ? std::optional<int>(prazo) : std::nullopt;
    // The term and the owner are the selectors' positions.
    w.prazoTipo = cbTempoWorkFlow->currentIndex() + 1;
    w.calcPrazoDataMov = chkCalcPrazoDataMov->isChecked();
    // Unlike the term, this field has no empty state: blank or unreadable text is stored as 0.
    w.avisarAntes = edtAvisarAntes->text().trimmed().toInt();
    w.prazoFatal = chkPrazoFatal->isChecked();
    w.prazoFatalDias = spPrazoFatalDias->value();
    // Reverses the mapping in mostra: position 1 is stored as 2, and no selection as no value.
    const int trat = cbTratamentoDependencia->currentIndex();
    w.tratamentoDependencia = trat < 0 ? std::nullopt : std::optional<int>(trat + 1);
    w.gerarParaEstrategico = std::max(0, cbEstrategico->currentIndex());
    w.observacao = edtObservacao->toPlainText();
    w.dispararPrazo = chkDispararPrazo->isChecked();
    w.alteraAdvogado = chkAlteraAdvogado->isChecked();
    w.usaRoleta = chkUsaRoleta->isChecked();
    w.advogado = chaveAtual(cbUsuarioWf);
    w.grupoAdv = chaveAtual(cbGrupoAdvWf);
    w.setorDisparo = chaveAtual(cbSetorWf);
    w.grupoUsuario = grupoAtual(cbGrupoSegWf);
    // Pointers to the fields in box order, so one loop can write all seven.
    bool* marcas[] = {&w.prazoSocioPasta, &w.prazoCorrespondentePasta, &w.prazoRespPasta, &w.prazoCriadorMov,
                      &w.dispararEmail, &w.dispararEmailResponsavel, &w.dispararEmailCliente};
    for (int i = 0; i < 7; ++i) *marcas[i] = m_prazosEmails[i]->isChecked();
    w.donoPrazo = cbDonoPrazo->currentIndex();
    // The user selector counts only while the owner kind is a user. For other kinds the buffered
    // user is kept instead of whatever the hidden selector holds.
    w.donoPrazoUsuario = w.donoPrazo == DonoUsuario ? chaveAtual(cbDonoUsuario) : m_buffer.donoPrazoUsuario;
    w.grupoDono = grupoAtual(cbDonoGrupo);
    m_condicoes->completa(w);
    return w;
}

// Returns whether the row is in edit after the listeners of alterado have run. While mostra is
// filling the controls it emits nothing and returns false.
bool EditorWorkflow::marcaEdicao()
{
    if (m_mostrando) return false;
    emit alterado();
    return m_editando();
}

// Rebuilds the kinds and keeps the selected position when it still exists. Going from six entries
// to five, position 2 survives, while position 5 becomes no selection.
void EditorWorkflow::preencheDono(bool comGrupo)
{
    const int atual = cbDonoPrazo->currentIndex();
    const QSignalBlocker b(cbDonoPrazo);
    cbDonoPrazo->clear();
    for (int i = 0; i < (comGrupo ? 6 : 5); ++i) cbDonoPrazo->addItem(s(kDonosWorkflow[i]));
    cbDonoPrazo->setCurrentIndex(atual < cbDonoPrazo->count() ? atual : -1);
}

// Has to be called after cbDonoPrazo is set from code, because activated fires only for a choice
// by the user. Hiding a selector does not clear it.
void EditorWorkflow::ajustaDono()
{
    const int dono = cbDonoPrazo->currentIndex();
    cbDonoUsuario->setVisible(dono == DonoUsuario);
    cbDonoGrupo->setVisible(dono == DonoGrupo);
    btApagaDono->setVisible(dono == DonoUsuario || dono == DonoGrupo);
}

// Execution groups need both the roulette and "Altera Advogado", so this runs again wherever
// either box may have changed.
void EditorWorkflow::ajustaGruposExecucao()
{
    m_condicoes->habilitaGrupos(chkUsaRoleta->isChecked() && chkAlteraAdvogado->isChecked());
}

// Outside edit only the execution groups are brought up to date; the row's values and the owner
// list are left alone.
void EditorWorkflow::UsaRoletaClick()
{
    if (m_editando()) {
        const bool roleta = chkUsaRoleta->isChecked();
        // Taken before preencheDono, which loses the group kind when the list shrinks to five
        // entries.
        const int anterior = cbDonoPrazo->currentIndex();
        chkMostraSoRoleta->setChecked(false);
        chkMostraSoRoleta->setVisible(roleta);
        preencheDono(roleta);
        if (roleta) {
            cbDonoPrazo->setCurrentIndex(anterior);
        } else {
            // Turning the roulette off removes the group kind, so an owner of that kind falls back
            // to the person responsible for the folder; other kinds stay as they were.
            cbDonoPrazo->setCurrentIndex(anterior == DonoGrupo ? DonoRespPasta : anterior);
            // Cleared explicitly because lido reads this selector whatever the owner kind is, so a
            // hidden group would still be stored.
            cbDonoGrupo->setCurrentIndex(-1);
            m_condicoes->desmarcaGrupos();
        }
        ajustaDono();
    }
    ajustaGruposExecucao();
}

// Changes only what is enabled, not the values; clearing is left to the click handler. The
// execution groups are refreshed here because "Altera Advogado" is half of their condition.
void EditorWorkflow::HabilitaDestinatarios(bool alteraAdvogado)
{
    const bool on = !alteraAdvogado;
    for (QWidget* w : {static_cast<QWidget*>(cbResultante), static_cast<QWidget*>(btLimpaResultante),
                       static_cast<QWidget*>(gbDestinatarios), static_cast<QWidget*>(gbDono)})
        w->setEnabled(on);
    ajustaGruposExecucao();
}

// The argument says whether the row fires a deadline, and the panel gets the opposite: its
// responsible persons are available only on rows that fire none.
void EditorWorkflow::HabilitaResponsaveis(bool dispararPrazo)
{
    m_condicoes->habilitaResponsaveis(!dispararPrazo);
    ajustaGruposExecucao();
}

void EditorWorkflow::AlteraAdvogadoClick()
{
    const bool altera = chkAlteraAdvogado->isChecked();
    HabilitaDestinatarios(altera);
    cbResultante->setCurrentIndex(-1);
    if (!m_editando()) return;
    if (altera) {
        // These selectors have just been disabled, so the user could no longer empty them; what
        // they held would otherwise be stored with the row.
        for (QComboBox* c : {cbUsuarioWf, cbGrupoAdvWf, static_cast<QComboBox*>(cbSetorWf), static_cast<QComboBox*>(cbGrupoSegWf),
                             static_cast<QComboBox*>(cbDonoGrupo)})
            c->setCurrentIndex(-1);
        for (QCheckBox* c : m_prazosEmails) c->setChecked(false);
        cbDonoPrazo->setCurrentIndex(DonoRespPasta);
        ajustaDono();
    }
    // The two boxes are kept opposite during edit. setChecked does not emit clicked, so
    // DispararPrazoClick does not run in turn, and its effect on the panel is applied by the next
    // call.
    chkDispararPrazo->setChecked(!altera);
    HabilitaResponsaveis(!altera);
}

// The counterpart of AlteraAdvogadoClick. In edit, ticking this box unticks "Altera Advogado" and
// so enables the recipients; unticking it does the reverse. Outside edit the other box keeps its
// state.
void EditorWorkflow::DispararPrazoClick()
{
    const bool disparar = chkDispararPrazo->isChecked();
    HabilitaResponsaveis(disparar);
    if (m_editando()) chkAlteraAdvogado->setChecked(!disparar);
    // Reads the box again instead of negating disparar, because outside edit the two need not be
    // opposite.
    HabilitaDestinatarios(chkAlteraAdvogado->isChecked());
}

// Blank text passes, since lido stores it as 0. Text that is not a number fails just like a number
// out of range, and the focus returns to the field.
bool EditorWorkflow::AvisarAntesExit()
{
    bool ok = false;
    const int dias = edtAvisarAntes->text().trimmed().toInt(&ok);
    if (edtAvisarAntes->text().trimmed().isEmpty() || (ok && avisarAntesValido(dias))) return true;
    ui::warning(s("Valor inválido!"));
    edtAvisarAntes->setFocus();
    return false;
}

// Setting the index from code emits no activated signal, so the row is put into edit explicitly,
// before the value changes. When that is refused, nothing is cleared.
void EditorWorkflow::limpa(QComboBox* c)
{
    if (!m_garanteEdicao()) return;
    c->setCurrentIndex(-1);
}

// ajustaDono shows at most one of the two selectors. isVisibleTo asks about visibility within this
// editor, so the answer holds even while the editor itself is not on screen.
void EditorWorkflow::limpaDono()
{
    if (cbDonoUsuario->isVisibleTo(this)) limpa(cbDonoUsuario);
    else if (cbDonoGrupo->isVisibleTo(this)) limpa(cbDonoGrupo);
}

} // namespace lavrix::contracts
