/*
 * Builds the search form for time entries, converts its fields into a FiltroFichas and keeps the
 * start and end dates in step with a calendar choice. The constructor creates the two blocks of
 * fields; prepara then fills the lists from the database and applies the profile's starting
 * values. After that filtro takes a snapshot of the fields whenever the owner wants to search, and
 * verificaPeriodo gives the message to show when a manual period is incomplete. The calendar
 * controls all lead to aplicaCalendario, the place where the period is worked out. Clearing goes
 * back to remembered starting values, so a fixed lawyer and the initial status survive it.
 */
#include "timesheets/screens/painelpesquisaficha.h"

#include "timesheets/screens/controlesficha.h"

#include "timesheets/rules/camposficha.h"

#include "core/access/access.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::timesheets {

namespace {

// Created without a parent; the layout it is added to gives it one.
QDateEdit* novaData(const char* nome)
{
    auto* d = nomeado(new QDateEdit, nome);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The lowest date stands for an empty field.
    d->setMinimumDate(QDate(1900, 1, 1));
    // A date edit cannot be empty, so its minimum is displayed as this text. It has to be a space:
    // an empty string turns the feature off and 01/01/1900 would be shown.
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(QDate::currentDate());
    return d;
}

// The counterpart of novaData: the minimum date comes back as an invalid QDate, which the rest of
// the code reads as "not filled in".
QDate dataDe(const QDateEdit* d) { return d->date() == d->minimumDate() ? QDate() : d->date(); }

// A line edit with its picker and clear buttons.
QWidget* comSeletor(QWidget* pai, QLineEdit* edit, const std::function<void()>& escolhe, const char* nomeLimpar,
                    const QString& dicaLimpar = QStringLiteral("Limpar"))
{
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(edit);
    // The picker button takes the clear button's name plus "Busca": "btnLimparCliente" gives
    // "btnLimparClienteBusca". travaCliente finds both buttons by these names.
    auto* bEscolhe = nomeado(new QToolButton(w), (QByteArray(nomeLimpar) + "Busca").constData());
    bEscolhe->setText(QStringLiteral("..."));
    auto* bLimpa = nomeado(new QToolButton(w), nomeLimpar);
    bLimpa->setText(QStringLiteral("X"));
    bLimpa->setToolTip(dicaLimpar);
    l->addWidget(bEscolhe);
    l->addWidget(bLimpa);
    // pai is the context of both connections, so they end with it or with the button.
    ui::conecta(bEscolhe, &QToolButton::clicked, pai, escolhe);
    ui::conecta(bLimpa, &QToolButton::clicked, pai, [edit] { edit->clear(); });
    return w;
}

} // namespace

PainelPesquisaFicha::PainelPesquisaFicha(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PainelPesquisa"));
    auto* raiz = new QVBoxLayout(this);
    grpDetalhada = nomeado(new QGroupBox(this), "grpPesquisaDetalhada");
    auto* sup = new QVBoxLayout(grpDetalhada);
    sup->addWidget(blocoSuperior());
    // The detailed block starts closed. Its fields are read by filtro whether it is open or not,
    // so a value typed there still filters after it is closed.
    grpDetalhada->setVisible(false);
    raiz->addWidget(grpDetalhada);
    raiz->addWidget(blocoInferior());

    auto* botoes = new QHBoxLayout;
    auto* btnProcura = nomeado(new QPushButton(QStringLiteral("&Procura"), this), "btnProcura");
    auto* btnLimpar = nomeado(new QPushButton(QStringLiteral("&Limpar"), this), "btnLimpar");
    btnDetalhada = nomeado(new QPushButton(QStringLiteral("Pesquisa &Detalhada"), this), "btnDetalhada");
    botoes->addWidget(btnProcura);
    botoes->addWidget(btnLimpar);
    botoes->addWidget(btnDetalhada);
    botoes->addStretch();
    raiz->addLayout(botoes);
    ui::conecta(btnProcura, &QPushButton::clicked, this, [this] { emit procura(); });
    // Clearing does not start a search; the results stay until procura is emitted.
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { limpa(); });
    ui::conecta(btnDetalhada, &QPushButton::clicked, this, [this] { grpDetalhada->setVisible(!grpDetalhada->isVisible()); });
}

QWidget* PainelPesquisaFicha::blocoSuperior()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    GradeCampos grade(w, g);
    const auto linha = [&](const QString& rotulo, QWidget* campo, int col) { grade.campo(rotulo, campo, col); };
    cmbSetor = nomeado(new QComboBox(w), "cmbSetor");
    chkTodosSetores = nomeado(new QCheckBox(QStringLiteral("Considerar todos os setores de custo do grupo"), w), "chkTodosSetores");
    linha(QStringLiteral("Setor de custo"), cmbSetor, 0);
    grade.largo(chkTodosSetores, 2, 2);
    grade.proxima();
    edtPasta = nomeado(new QLineEdit(w), "edtPasta");
    // edtCliente does not exist yet at this point, since blocoInferior creates it later. The
    // lambda reads the member at the click, when both blocks are built. The client goes along as
    // an extra argument of the picker.
    linha(QStringLiteral("Pasta / processo"), comSeletor(w, edtPasta, [this] {
              edtPasta->setText(ui_common::escolheCodigo(QStringLiteral("IniciaPastaCliente"), edtPasta->text(), edtCliente->text().trimmed()));
          }, "btnLimparPasta"), 0);
    edtFatura = nomeado(new QLineEdit(w), "edtFatura");
    linha(QStringLiteral("Fatura"), edtFatura, 1);
    grade.proxima();
    edtExcluirPasta = nomeado(new QLineEdit(w), "edtExcluirPasta");
    linha(QStringLiteral("Excluir pasta / processo"), edtExcluirPasta, 0);
    edtSolicitante = nomeado(new QLineEdit(w), "edtSolicitante");
    // Built from a string list, the completer owns a QStringListModel. defineSolicitantes and
    // solicitantes cast to that type, so another kind of model would leave them without effect.
    auto* completa = new QCompleter(QStringList(), edtSolicitante);
    completa->setCaseSensitivity(Qt::CaseInsensitive);
    edtSolicitante->setCompleter(completa);
    linha(QStringLiteral("Solicitante"), edtSolicitante, 1);
    grade.proxima();
    cmbUnidade = nomeado(new QComboBox(w), "cmbUnidade");
    linha(QStringLiteral("Unidade"), cmbUnidade, 0);
    cmbTipo = nomeado(new QComboBox(w), "cmbTipo");
    cmbTipo->addItems({QStringLiteral("Fichas tempo"), QStringLiteral("Tarefas"), QStringLiteral("Todos")});
    cmbTipo->setCurrentIndex(2);
    linha(QStringLiteral("Tipo"), cmbTipo, 1);
    grade.proxima();
    chkSomenteObs = nomeado(new QCheckBox(QStringLiteral("Somente Fichas com observação no histórico."), w), "chkSomenteObs");
    grade.largo(chkSomenteObs);
    grade.proxima();
    edtGrupoEconomico = nomeado(new QLineEdit(w), "edtGrupoEconomico");
    linha(QStringLiteral("Grupo Econômico"), edtGrupoEconomico, 0);
    edtGrupoFinanceiro = nomeado(new QLineEdit(w), "edtGrupoFinanceiro");
    linha(QStringLiteral("Grupo Financeiro"), edtGrupoFinanceiro, 1);
    grade.proxima();
    // This label is placed by hand and kept as a member because prepara may change its text.
    lblEmpreendimento = nomeado(new QLabel(QStringLiteral("Empreendimento"), w), "lblEmpreendimento");
    edtEmpreendimento = nomeado(new QLineEdit(w), "edtEmpreendimento");
    grade.largo(lblEmpreendimento, 0, 1);
    grade.largo(edtEmpreendimento, 1, 1);
    edtContrato = nomeado(new QLineEdit(w), "edtContrato");
    linha(QStringLiteral("Contrato"), comSeletor(w, edtContrato, [this] {
              edtContrato->setText(ui_common::escolheCodigo(QStringLiteral("IniciaContrato"), edtContrato->text()));
          }, "btnLimparContrato"), 1);
    grade.proxima();
    edtMoeda = nomeado(new QLineEdit(w), "edtMoeda");
    // The label is kept so that mostraMoeda can hide it together with the field.
    lblMoeda = grade.campo(QStringLiteral("Moeda"), edtMoeda, 0);
    return w;
}

QWidget* PainelPesquisaFicha::blocoInferior()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    GradeCampos grade(w, g);
    const auto linha = [&](const QString& rotulo, QWidget* campo, int col) { grade.campo(rotulo, campo, col); };
    // The object name here differs from the member's name, so a lookup by name has to use "Edit4".
    cmbAdvogado = nomeado(new QComboBox(w), "Edit4");
    cmbAdvogado->setEditable(true);
    chkAdvAtivos = nomeado(new QCheckBox(QStringLiteral("Listar somente advogados ativos"), w), "chkAdvAtivos");
    linha(QStringLiteral("Advogado"), cmbAdvogado, 0);
    grade.largo(chkAdvAtivos, 2, 2);
    grade.proxima();

    edtCliente = nomeado(new QLineEdit(w), "edtCliente");
    auto* cli = new QWidget(w);
    auto* lc = new QHBoxLayout(cli);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(comSeletor(w, edtCliente, [this] {
        edtCliente->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtCliente->text()));
    }, "btnLimparCliente"));
    rbIniciaCom = nomeado(new QRadioButton(QStringLiteral("Inicia com"), cli), "rbIniciaCom");
    rbIgual = nomeado(new QRadioButton(QStringLiteral("Igual"), cli), "rbIgual");
    // The two radio buttons share the parent cli, which makes them exclude each other; checking
    // one is enough to set the pair.
    rbIniciaCom->setChecked(true);
    lc->addWidget(rbIniciaCom);
    lc->addWidget(rbIgual);
    linha(QStringLiteral("Cliente"), cli, 0);
    // editingFinished comes from Enter or from leaving the field. Text set by code, such as a
    // picked client, does not raise it by itself.
    ui::conecta(edtCliente, &QLineEdit::editingFinished, this, [this] { emit clienteSaiu(edtCliente->text().trimmed()); });
    edtConta = nomeado(new QLineEdit(w), "edtConta");
    auto* conta = comSeletor(w, edtConta, [this] {
        edtConta->setText(ui_common::escolheCodigo(QStringLiteral("IniciaCon"), edtConta->text(), edtCliente->text().trimmed()));
    }, "btnLimparConta", QStringLiteral("Limpar Conta Cliente"));
    // "Limpar Conta Cliente" empties the client too.
    if (auto* b = conta->findChild<QToolButton*>(QStringLiteral("btnLimparConta")))
        ui::conecta(b, &QToolButton::clicked, this, [this] { edtCliente->clear(); });
    linha(QStringLiteral("Conta cliente"), conta, 1);
    grade.proxima();
    cmbTipoServico = nomeado(new QComboBox(w), "cmbTipoServico");
    linha(QStringLiteral("Tipo de serviço"), cmbTipoServico, 0);
    cmbStatus = nomeado(new QComboBox(w), "cmbStatus");
    // The combo is still empty here, so there is no earlier choice to restore.
    preencheStatus(QString());
    linha(QStringLiteral("Status"), cmbStatus, 1);
    grade.proxima();

    cmbCalendario = nomeado(new QComboBox(w), "cmbCalendario");
    // These captions are also the keys: aplicaCalendario and verificaPeriodo compare them
    // literally, and the chosen text is passed to PeriodoCalendario. A changed caption has to be
    // changed there as well.
    cmbCalendario->addItems({QStringLiteral("Dia"), QStringLiteral("7 dias"), QStringLiteral("Semana"), QStringLiteral("15 dias"),
                             QStringLiteral("30 dias"), QStringLiteral("Mês"), QStringLiteral("Ano"), QStringLiteral("Manual"),
                             QStringLiteral("Não usar")});
    // Set before the signals are connected. aplicaCalendario uses the label, the date fields and
    // the check box, which are created further down.
    cmbCalendario->setCurrentText(QStringLiteral("Mês"));
    dtCalendario = novaData("dtCalendario");
    auto* cal = new QWidget(w);
    auto* lcal = new QHBoxLayout(cal);
    lcal->setContentsMargins(0, 0, 0, 0);
    auto* ant = nomeado(new QToolButton(cal), "btnMesAnterior");
    ant->setText(QStringLiteral("<"));
    lblMes = nomeado(new QLabel(cal), "lblMes");
    auto* seg = nomeado(new QToolButton(cal), "btnMesSeguinte");
    seg->setText(QStringLiteral(">"));
    lcal->addWidget(cmbCalendario);
    lcal->addWidget(ant);
    lcal->addWidget(lblMes);
    lcal->addWidget(seg);
    lcal->addWidget(dtCalendario);
    linha(QStringLiteral("Buscar do calendário"), cal, 0);
    chkUsarDatas = nomeado(new QCheckBox(QStringLiteral("Usar datas"), w), "chkUsarDatas");
    edtInicio = novaData("edtInicio");
    edtFim = novaData("edtFim");
    auto* datas = new QWidget(w);
    auto* ld = new QHBoxLayout(datas);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->addWidget(chkUsarDatas);
    ld->addWidget(new QLabel(QStringLiteral("Início"), datas));
    ld->addWidget(edtInicio);
    ld->addWidget(new QLabel(QStringLiteral("Fim"), datas));
    ld->addWidget(edtFim);
    grade.largo(datas, 2, 2);
    grade.proxima();
    // From here on a change of the choice or of the reference date recalculates the period. The
    // arrow buttons only move the date and rely on the second connection.
    ui::conecta(cmbCalendario, &QComboBox::currentTextChanged, this, [this] { aplicaCalendario(); });
    ui::conecta(dtCalendario, &QDateEdit::dateChanged, this, [this] { aplicaCalendario(); });
    ui::conecta(ant, &QToolButton::clicked, this, [this] { moveMes(-1); });
    ui::conecta(seg, &QToolButton::clicked, this, [this] { moveMes(1); });

    chkStatusFatura = nomeado(new QCheckBox(QStringLiteral("Buscar status da Fatura no Contas a Receber"), w), "chkStatusFatura");
    grade.largo(chkStatusFatura, 0, 2);
    edtNumero = nomeado(new QLineEdit(w), "edtNumero");
    linha(QStringLiteral("Número"), edtNumero, 1);
    grade.proxima();
    cmbRespContrato = nomeado(new QComboBox(w), "cmbRespContrato");
    linha(QStringLiteral("Responsável pelo contrato da FT"), cmbRespContrato, 0);
    cmbRespPasta = nomeado(new QComboBox(w), "cmbRespPasta");
    linha(QStringLiteral("Responsável pela pasta da FT"), cmbRespPasta, 1);
    grade.proxima();
    edtDescricao = nomeado(new QLineEdit(w), "edtDescricao");
    linha(QStringLiteral("Descrição que contenha"), edtDescricao, 0);
    cmbOrdem = nomeado(new QComboBox(w), "cmbOrdem");
    // filtro returns the caption itself as the sort order, not its position.
    cmbOrdem->addItems({QStringLiteral("Numero"), QStringLiteral("Advogado"), QStringLiteral("Cliente"), QStringLiteral("Data"),
                        QStringLiteral("Tipo"), QStringLiteral("Tipo Serviço"), QStringLiteral("C. Identif.")});
    linha(QStringLiteral("Listar por:"), cmbOrdem, 1);
    grade.proxima();
    chkGridSimplificado = nomeado(new QCheckBox(QStringLiteral("Grid simplificado"), w), "chkGridSimplificado");
    auto* ajuda = nomeado(new QToolButton(w), "btnAjudaGrid");
    ajuda->setText(QStringLiteral("?"));
    auto* gs = new QWidget(w);
    auto* lgs = new QHBoxLayout(gs);
    lgs->setContentsMargins(0, 0, 0, 0);
    lgs->addWidget(chkGridSimplificado);
    lgs->addWidget(ajuda);
    lgs->addStretch();
    grade.largo(gs, 0, 2);
    ui::conecta(ajuda, &QToolButton::clicked, this, [] {
        ui::information(QStringLiteral("Ao ativar esta opção, a pesquisa será realizada de forma mais rápida, porém o grid "
                                       "perderá todas suas funcionalidades como : \r1 - Ordenação\r2 - Filtros\r3 - Personalização"));
    });
    // The initial choice was made before the connections existed, so the period is calculated once
    // by hand. Nobody outside can be connected to calendarioMudou yet, as the constructor is still
    // running.
    aplicaCalendario();
    return w;
}

void PainelPesquisaFicha::prepara(db::Database& db, const ComportamentoFicha& c, bool modoLista, bool porDescricao)
{
    // Stored first because escolheCalendario, near the end, reads periodosParaTras from it.
    m_comportamento = c;
    // The two combos for the responsible person share this list; the lawyer combo is filled from a
    // different one, which the check box below reloads.
    const ListaCodigos advogados = ListaAdvogados(db, false);
    preencheCodigos(cmbAdvogado, ListaAdvogadosPerfil(db, false));
    preencheCodigos(cmbRespContrato, advogados);
    preencheCodigos(cmbRespPasta, advogados);
    // The lambda keeps a reference to db, so the database object has to outlive the panel. The
    // chosen code is read before the list is replaced and selected again afterwards.
    ui::conecta(chkAdvAtivos, &QCheckBox::toggled, this, [this, &db](bool on) {
        const QString atual = codigoDe(cmbAdvogado);
        preencheCodigos(cmbAdvogado, ListaAdvogadosPerfil(db, on));
        escolheCodigo(cmbAdvogado, atual);
    });
    preencheCodigos(cmbTipoServico, ListaTiposServico(db));
    preencheCodigos(cmbSetor, ListaSetores(db, porDescricao));
    preencheCodigos(cmbUnidade, ListaUnidadesAtivasPerfil(db));
    // Has to precede defineOrdenacao: a combo that is not editable ignores a text it does not
    // contain, so a starting order of "Moeda" would have no effect otherwise.
    if (c.ordenacaoMoeda) cmbOrdem->addItem(QStringLiteral("Moeda"));
    // The profile's order wins; without one, list mode starts with "Advogado" and the normal mode
    // with "Cliente".
    defineOrdenacao(!c.ordenacaoInicial.isEmpty() ? c.ordenacaoInicial
                    : modoLista                   ? QStringLiteral("Advogado")
                                                  : QStringLiteral("Cliente"));
    // Remembered so that limpa returns to the same status.
    m_statusInicial = c.statusInicialTodos ? int(StatusTodos) : int(StatusOkBloqueado);
    defineStatus(m_statusInicial);
    // A true flag sets the choice; a false one leaves the control as built.
    if (c.todosSetoresDoGrupo) chkTodosSetores->setChecked(true);
    if (c.clienteIgual) rbIgual->setChecked(true);
    if (c.renomeiaEmpreendimento) lblEmpreendimento->setText(QStringLiteral("Classificação"));
    edtExcluirPasta->setVisible(!c.escondeExclusaoSolicitante);
    edtSolicitante->setVisible(!c.escondeExclusaoSolicitante);
    // List mode starts with "Dia" whatever the profile says. Otherwise the profile's choice is
    // used, and without one the present choice is applied again, now with the profile's
    // periodosParaTras.
    escolheCalendario(modoLista ? QStringLiteral("Dia") : !c.calendarioInicial.isEmpty() ? c.calendarioInicial : escolhaCalendario());
    btnDetalhada->setVisible(!modoLista);
}

void PainelPesquisaFicha::fixaAdvogado(const QString& advogado, bool fixo)
{
    // Both values are kept for limpa: a locked lawyer is selected again after clearing, while one
    // that was merely suggested is replaced by an empty code.
    m_advogadoFixo = advogado;
    m_advogadoTravado = fixo;
    escolheCodigo(cmbAdvogado, advogado);
    cmbAdvogado->setEnabled(!fixo);
}

void PainelPesquisaFicha::preencheStatus(const QString& nomeBloqueado)
{
    // Read before clear, which would lose it. The status is restored by its code, so a caption
    // that changed with nomeBloqueado does not matter.
    const QVariant atual = cmbStatus->currentData();
    cmbStatus->clear();
    for (const auto& [codigo, legenda] : EscolhasStatusPesquisa(nomeBloqueado)) cmbStatus->addItem(legenda, codigo);
    if (atual.isValid()) defineStatus(atual.toInt());
}

void PainelPesquisaFicha::defineSolicitantes(const QStringList& nomes)
{
    if (auto* m = qobject_cast<QStringListModel*>(edtSolicitante->completer()->model())) m->setStringList(nomes);
}

QStringList PainelPesquisaFicha::solicitantes() const
{
    auto* m = qobject_cast<QStringListModel*>(edtSolicitante->completer()->model());
    return m ? m->stringList() : QStringList();
}

void PainelPesquisaFicha::travaCliente()
{
    core::travaCliente(edtCliente);
    // The buttons are not members and are found by name. Locking the field alone would leave its
    // picker and clear button able to change the client.
    for (const char* nome : {"btnLimparClienteBusca", "btnLimparCliente"})
        if (auto* b = findChild<QToolButton*>(QString::fromLatin1(nome))) core::travaCliente(b);
}

void PainelPesquisaFicha::mostraMoeda(bool on)
{
    lblMoeda->setVisible(on);
    edtMoeda->setVisible(on);
    // The field is emptied when hidden, since filtro reads it regardless of visibility and an
    // unseen currency would go on narrowing the search.
    if (!on) edtMoeda->clear();
}

void PainelPesquisaFicha::habilitaStatus(bool on) { cmbStatus->setEnabled(on); }
void PainelPesquisaFicha::habilitaCalendario(bool on) { cmbCalendario->setEnabled(on); }

FiltroFichas PainelPesquisaFicha::filtro() const
{
    // A snapshot of the form with no checking of the values; an incomplete manual period is the
    // business of verificaPeriodo.
    FiltroFichas f;
    f.advogado = codigoDe(cmbAdvogado);
    f.cliente = edtCliente->text().trimmed();
    f.clienteIgual = rbIgual->isChecked();
    f.conta = edtConta->text().trimmed();
    f.tipoServico = codigoDe(cmbTipoServico);
    // The status is the code stored with the item, not its position in the list.
    f.status = cmbStatus->currentData().toInt();
    f.usarDatas = chkUsarDatas->isChecked();
    // An empty date field arrives as an invalid QDate.
    f.inicio = dataDe(edtInicio);
    f.fim = dataDe(edtFim);
    f.responsavelContrato = codigoDe(cmbRespContrato);
    f.responsavelPasta = codigoDe(cmbRespPasta);
    // Unlike the other typed fields, the description is not trimmed, so outer spaces are part of
    // the text searched for.
    f.descricao = edtDescricao->text();
    f.ordenacao = cmbOrdem->currentText();
    // Empty or non-numeric text gives 0: "125" becomes 125, "12a" becomes 0.
    f.numero = edtNumero->text().trimmed().toInt();
    f.setor = codigoDe(cmbSetor);
    f.todosSetoresGrupo = chkTodosSetores->isChecked();
    f.pasta = edtPasta->text().trimmed();
    f.excluirPasta = edtExcluirPasta->text().trimmed();
    f.fatura = edtFatura->text().trimmed();
    f.solicitante = edtSolicitante->text().trimmed();
    f.unidade = codigoDe(cmbUnidade);
    f.tipoF = cmbTipo->currentIndex() == 2 ? -1 : cmbTipo->currentIndex();
    f.somenteComObs = chkSomenteObs->isChecked();
    f.grupoEconomico = edtGrupoEconomico->text().trimmed();
    f.grupoFinanceiro = edtGrupoFinanceiro->text().trimmed();
    f.empreendimento = edtEmpreendimento->text().trimmed();
    f.contrato = edtContrato->text().trimmed();
    f.moeda = edtMoeda->text().trimmed();
    f.statusFatura = chkStatusFatura->isChecked();
    return f;
}

QString PainelPesquisaFicha::escolhaCalendario() const { return cmbCalendario->currentText(); }

void PainelPesquisaFicha::escolheCalendario(const QString& escolha)
{
    cmbCalendario->setCurrentText(escolha);
    // Selecting the text that is already current emits no signal, so the period is applied
    // explicitly. When the choice does change, the connected slot has run before this call and
    // calendarioMudou is emitted twice.
    aplicaCalendario();
}

QDate PainelPesquisaFicha::dataCalendario() const { return dtCalendario->date(); }

// Zero or a negative number empties the field, which filtro then reads as 0.
void PainelPesquisaFicha::defineNumero(int numero) { edtNumero->setText(numero > 0 ? QString::number(numero) : QString()); }

void PainelPesquisaFicha::defineStatus(int status)
{
    const int i = cmbStatus->findData(status);
    // A code that is not in the list leaves the present selection alone.
    if (i >= 0) cmbStatus->setCurrentIndex(i);
}

void PainelPesquisaFicha::defineOrdenacao(const QString& ordem) { cmbOrdem->setCurrentText(ordem); }
bool PainelPesquisaFicha::gridSimplificado() const { return chkGridSimplificado->isChecked(); }
void PainelPesquisaFicha::defineGridSimplificado(bool on) { chkGridSimplificado->setChecked(on); }

void PainelPesquisaFicha::limpa()
{
    // A client fixed to the user's own stays.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // findChildren also returns the inner line edits of the editable combo and of the date
        // fields. They are skipped here because those controls are reset through their own calls
        // or keep their value. Disabled fields are skipped as well.
        if (e->isEnabled() && !qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QDateEdit*>(e->parentWidget())) e->clear();
    }
    // The calendar choice, the dates, the sort order and the client's match mode are not part of
    // the clearing.
    for (QComboBox* c : {cmbTipoServico, cmbRespContrato, cmbRespPasta, cmbSetor, cmbUnidade}) c->setCurrentIndex(0);
    chkSomenteObs->setChecked(false);
    chkStatusFatura->setChecked(false);
    cmbTipo->setCurrentIndex(2);
    // An empty code is selected unless the lawyer is locked, in which case the fixed one comes
    // back.
    escolheCodigo(cmbAdvogado, m_advogadoTravado ? m_advogadoFixo : QString());
    defineStatus(m_statusInicial);
}

QString PainelPesquisaFicha::verificaPeriodo() const
{
    // The other choices have their dates filled in or not used, so only "Manual" can be left
    // incomplete. An empty result means that the period is acceptable.
    if (escolhaCalendario() == QLatin1String("Manual") && (!dataDe(edtInicio).isValid() || !dataDe(edtFim).isValid()))
        return QStringLiteral("Você escolheu \"Busca por calendário - Manual\", é obrigatório informar um período inicial e "
                              "final de datas!");
    return {};
}

void PainelPesquisaFicha::aplicaCalendario()
{
    const QString escolha = cmbCalendario->currentText();
    const QDate d = dtCalendario->date();
    lblMes->setText(NomeMesAno(d));
    const bool manual = escolha == QLatin1String("Manual");
    // The dates can be typed only under "Manual"; under the other choices they are calculated or
    // blank.
    edtInicio->setEnabled(manual);
    edtFim->setEnabled(manual);
    if (escolha == QStringLiteral("Não usar") || manual) {
        // The minimum date shows as blank and is read as not filled in, so "Manual" begins with
        // two empty fields that the user has to complete.
        edtInicio->setDate(edtInicio->minimumDate());
        edtFim->setDate(edtFim->minimumDate());
    }
    if (escolha == QStringLiteral("Não usar")) {
        chkUsarDatas->setChecked(false);
    } else {
        chkUsarDatas->setChecked(true);
        if (!manual) {
            // The period is worked out from the reference date, not from today, and the profile's
            // periodosParaTras takes part in it.
            const Periodo p = PeriodoCalendario(escolha, d, m_comportamento.periodosParaTras);
            edtInicio->setDate(p.inicio);
            edtFim->setDate(p.fim);
        }
    }
    // Emitted on every run, even when the dates came out the same.
    emit calendarioMudou();
}

// addMonths keeps the day where it can and otherwise takes the month's last one: 31/01/2023 plus
// one month is 28/02/2023, and going back from there gives 28/01/2023. The new date raises
// dateChanged, which recalculates the period and the month label.
void PainelPesquisaFicha::moveMes(int meses) { dtCalendario->setDate(dtCalendario->date().addMonths(meses)); }

} // namespace lavrix::timesheets
