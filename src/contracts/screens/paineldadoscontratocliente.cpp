/*
 * Builds the data form of a client's contract and moves values between an InstrumentoCliente
 * record and its editors. The editors are the only store: mostra writes a record into them, and
 * preenche reads the editable ones back into a record the caller supplies. carregaListas has to
 * run before mostra, because mostra picks list entries by their stored code and falls back to the
 * first entry when the code is not found. The cost sectors travel apart from the record, into
 * mostra as a list of codes and out through setores. ajusta and defineEditavel change only what is
 * visible or enabled, never the values held.
 */
#include "contracts/screens/paineldadoscontratocliente.h"

#include "contracts/rules/contratocliente.h"
#include "contracts/data/contrato.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// A tamanho of 0 leaves Qt's own length limit in place. The fields made with somenteLeitura are
// display only: mostra fills them and preenche does not read them, so their text never goes back
// into the record.
QLineEdit* campoDados(QWidget* pai, QFormLayout* f, const char* nome, const char* rotulo, bool somenteLeitura = false,
                      int tamanho = 0)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(s(nome));
    e->setReadOnly(somenteLeitura);
    if (tamanho > 0) e->setMaxLength(tamanho);
    f->addRow(s(rotulo), e);
    return e;
}

QPlainTextEdit* memoDados(QWidget* pai, QFormLayout* f, const char* nome, const char* rotulo)
{
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(s(nome));
    m->setMaximumHeight(60);
    f->addRow(s(rotulo), m);
    return m;
}

// Lists with fixed entries pass them in itens; the others start empty and get theirs from
// carregaListas.
QComboBox* escolhaDados(QWidget* pai, QFormLayout* f, const char* nome, const char* rotulo, const QStringList& itens = {})
{
    auto* c = new QComboBox(pai);
    c->setObjectName(s(nome));
    c->addItems(itens);
    f->addRow(s(rotulo), c);
    return c;
}

// Puts an editor and its "..." button into one row widget. The button comes back through the
// reference, so the caller's member is set before anything is connected to it. Enabling or hiding
// the returned row acts on both children at once, which is why the constructor keeps some of the
// rows as members.
QWidget* linhaComBotaoDados(QWidget* pai, QLineEdit* e, QPushButton*& botao, const char* nomeBotao)
{
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    e->setParent(w);
    l->addWidget(e, 1);
    botao = new QPushButton(s("..."), w);
    botao->setObjectName(s(nomeBotao));
    l->addWidget(botao);
    return w;
}

// Fills a lookup with an empty first entry, keeping the chosen code.
void preencheLookup(QComboBox* c, const dados::OpcoesCodigo& opcoes)
{
    // The code has to be read before clear, which drops the selection along with the entries.
    const QVariant atual = c->currentData();
    c->clear();
    c->addItem(QString(), QString());
    // An entry without a name shows its code, so it does not look like the blank first entry.
    for (const auto& [codigo, nome] : opcoes) c->addItem(nome.isEmpty() ? codigo : nome, codigo);
    // findData gives -1 when the earlier code is no longer listed, and qMax turns that into 0, the
    // blank entry. An entry that selecionaCodigo had added is gone after clear too, so a record on
    // display has to be shown again after its lists are reloaded.
    c->setCurrentIndex(qMax(0, c->findData(atual)));
}

// Selects a stored code; one no longer in its registry is still shown (and
// kept on save) rather than silently dropped.
void selecionaCodigo(QComboBox* c, const QString& codigo)
{
    // With the entries blank, A and B, a stored X is not found, is appended as entry 3 and
    // selected. Showing X again finds that entry, so it is not added twice. An empty code matches
    // the blank entry and adds nothing.
    int i = c->findData(codigo);
    if (i < 0 && !codigo.isEmpty()) {
        c->addItem(codigo, codigo);
        i = c->count() - 1;
    }
    c->setCurrentIndex(qMax(0, i));
}

QString dataCurta(const QDateTime& d) { return d.isValid() ? d.toString(s("dd/MM/yyyy")) : QString(); }
// Entry 0 is the blank one, so the stored number is the index less one: index 1 gives 0, index 2
// gives 1, and index 0 or -1 gives null. mostra adds the one back, so both sides must change
// together, and the order of the entries is part of the stored meaning.
std::optional<int> indiceOpcional(const QComboBox* c)
{
    return c->currentIndex() > 0 ? std::optional<int>(c->currentIndex() - 1) : std::nullopt;
}

} // namespace

PainelDadosContratoCliente::PainelDadosContratoCliente(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("pnlDados"));
    auto* f = new QFormLayout(this);
    edtCliente = new QLineEdit(this);
    edtCliente->setObjectName(s("edtCliente"));
    edtCliente->setMaxLength(14);
    f->addRow(s("Cliente:"), linhaComBotaoDados(this, edtCliente, btnCliente, "btnCliente"));
    lblNomeCliente = new QLabel(this);
    lblNomeCliente->setObjectName(s("lblNomeCliente"));
    f->addRow(QString(), lblNomeCliente);
    dtpEntrada = new QDateTimeEdit(this);
    dtpEntrada->setObjectName(s("dtpEntrada"));
    dtpEntrada->setDisplayFormat(s("dd/MM/yyyy hh:mm"));
    dtpEntrada->setCalendarPopup(true);
    f->addRow(s("Chegada no escritório:"), dtpEntrada);
    edtOutraParte = campoDados(this, f, "edtOutraParte", "Outra parte:", false, 150);
    edtSolicitante = campoDados(this, f, "edtSolicitante", "Solicitante:", false, 150);
    cbxInstrumento = escolhaDados(this, f, "cbxInstrumento", "Instrumento:");
    spnPrazo = new QSpinBox(this);
    spnPrazo->setObjectName(s("spnPrazo"));
    // The minimum, -1, stands for "no deadline", which leaves 0 usable as a real value. QSpinBox
    // shows the special text in place of number and suffix at the minimum; it is a space because
    // an empty text would switch that feature off and show -1.
    spnPrazo->setRange(-1, 9999);
    spnPrazo->setSpecialValueText(s(" "));
    spnPrazo->setSuffix(s(" dias úteis"));
    f->addRow(s("Prazo:"), spnPrazo);
    edtPrevisao = campoDados(this, f, "edtPrevisao", "Previsão:", true);
    memObs = memoDados(this, f, "memObs", "Observação:");
    edtStatus = campoDados(this, f, "edtStatus", "Status:", true);
    cbxResponsavel = escolhaDados(this, f, "cbxResponsavel", "Responsável:");
    edtFase = campoDados(this, f, "edtFase", "Fase:", true);
    chkUrgente = new QCheckBox(s("Urgente"), this);
    chkUrgente->setObjectName(s("chkUrgente"));
    f->addRow(chkUrgente);
    edtAdvogado = campoDados(this, f, "edtAdvogado", "Advogado:", true);
    edtMeio = campoDados(this, f, "edtMeio", "Devolução - Meio:", true);
    edtDevolucao = campoDados(this, f, "edtDevolucao", "Data:", true);
    edtCodigo = campoDados(this, f, "edtCodigo", "Código:", true);
    edtCoordenador = campoDados(this, f, "edtCoordenador", "Coordenador:", true);
    cbxTipoDemanda = escolhaDados(this, f, "cbxTipoDemanda", "Tipo de Demanda:",
                                  {QString(), s("Contrato"), s("Demandas Diversas"), s("Parecer"),
                                   s("Documentos Diversos"), s("Notificações e Correspondências")});
    cbxAreaResponsavel = escolhaDados(this, f, "cbxAreaResponsavel", "Área Responsável:",
                                      {QString(), s("Prestação de Serviços"), s("Comercialização")});
    edtConta = new QLineEdit(this);
    edtConta->setObjectName(s("edtConta"));
    edtConta->setMaxLength(50);
    // The row is kept as a member so that defineEditavel can switch the editor and its button
    // together.
    linhaConta = linhaComBotaoDados(this, edtConta, btnConta, "btnConta");
    f->addRow(s("Conta Identificadora:"), linhaConta);
    edtSituacao = campoDados(this, f, "edtSituacao", "Situação:", true);
    edtAcaoRequerida = campoDados(this, f, "edtAcaoRequerida", "Ação Requerida:", true);
    edtPasta = new QLineEdit(this);
    edtPasta->setObjectName(s("edtPasta"));
    linhaPasta = linhaComBotaoDados(this, edtPasta, btnPasta, "btnPasta");
    f->addRow(s("Pasta:"), linhaPasta);
    // Has to come before the connections below, since it creates the supplier and sector widgets
    // they use.
    montaNovosCampos();
    f->addRow(grpNovosCampos);
    // Runs once the editors exist, because controleObrigatorio returns the members as they are at
    // that moment.
    for (auto campo : {CampoObrigatorioContrato::Cliente, CampoObrigatorioContrato::Chegada,
                       CampoObrigatorioContrato::Responsavel})
        ui_common::pintaControle(controleObrigatorio(campo), ui_common::corObrigatoria());

    ui::conecta(btnCliente, &QPushButton::clicked, this, [this] {
        edtCliente->setText(ui_common::escolheCodigo(s("Iniciacli"), edtCliente->text()));
    });
    ui::conecta(btnPasta, &QPushButton::clicked, this, [this] {
        // The client code typed at the moment of the click goes along with the current folder
        // code; the account picker below does the same.
        edtPasta->setText(ui_common::escolheCodigo(s("IniciaPastas"), edtPasta->text(), edtCliente->text().trimmed()));
    });
    ui::conecta(btnConta, &QPushButton::clicked, this, [this] {
        edtConta->setText(ui_common::escolheCodigo(s("IniciaCon"), edtConta->text(), edtCliente->text().trimmed()));
    });
    ui::conecta(btnFornecedor, &QPushButton::clicked, this, [this] {
        edtFornecedor->setText(ui_common::escolheCodigo(s("Iniciafor"), edtFornecedor->text()));
    });
    // textChanged also fires for setText, so the name follows typing, the picker and mostra alike,
    // with no separate refresh. Each change to a non-blank text looks the name up in the database;
    // a blank code just clears the label.
    ui::conecta(edtFornecedor, &QLineEdit::textChanged, this, [this](const QString& codigo) {
        const QString c = codigo.trimmed();
        lblNomeFornecedor->setText(c.isEmpty() ? QString() : dados::nomeCliente(core::database(), c));
    });
    ui::conecta(btnAdicionaSetor, &QPushButton::clicked, this, [this] { adicionaSetor(); });
    ui::conecta(btnRemoveSetor, &QPushButton::clicked, this, [this] { removeSetor(); });
}

// Builds the optional fields inside one group box with its own form layout. As they are all
// children of the group, ajusta can hide them and defineEditavel can disable them through that
// single widget.
void PainelDadosContratoCliente::montaNovosCampos()
{
    grpNovosCampos = new QGroupBox(this);
    grpNovosCampos->setObjectName(s("grpNovosCampos"));
    auto* f = new QFormLayout(grpNovosCampos);
    QWidget* g = grpNovosCampos;
    auto* linha = new QWidget(g);
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    cbxSetor = new QComboBox(linha);
    cbxSetor->setObjectName(s("cbxSetor"));
    l->addWidget(cbxSetor, 1);
    btnAdicionaSetor = new QPushButton(s("+"), linha);
    btnAdicionaSetor->setObjectName(s("btnAdicionaSetor"));
    btnRemoveSetor = new QPushButton(s("-"), linha);
    btnRemoveSetor->setObjectName(s("btnRemoveSetor"));
    l->addWidget(btnAdicionaSetor);
    l->addWidget(btnRemoveSetor);
    f->addRow(s("Setor de Custo:"), linha);
    lstSetores = new QListWidget(g);
    lstSetores->setObjectName(s("lstSetores"));
    lstSetores->setMaximumHeight(60);
    f->addRow(QString(), lstSetores);
    edtFornecedor = new QLineEdit(g);
    edtFornecedor->setObjectName(s("edtFornecedor"));
    edtFornecedor->setMaxLength(14);
    f->addRow(s("Fornecedor:"), linhaComBotaoDados(g, edtFornecedor, btnFornecedor, "btnFornecedor"));
    lblNomeFornecedor = new QLabel(g);
    lblNomeFornecedor->setObjectName(s("lblNomeFornecedor"));
    f->addRow(QString(), lblNomeFornecedor);
    edtNumeroFisico = campoDados(g, f, "edtNumeroFisico", "Número contrato físico:", false, 100);
    memObjeto = memoDados(g, f, "memObjeto", "Objeto:");
    cbxTipoContrato = escolhaDados(g, f, "cbxTipoContrato", "Contratado/Contratante:", {QString(), s("Contratado"), s("Contratante")});
    cbxTipoCusto = escolhaDados(g, f, "cbxTipoCusto", "Custo/Faturamento:", {QString(), s("Custo"), s("Faturamento")});
    edtValor = campoDados(g, f, "edtValor", "Valor:");
    cbxReajuste = escolhaDados(g, f, "cbxReajuste", "Reajuste:");
    edtPeriodicidade = campoDados(g, f, "edtPeriodicidade", "Periodicidade:");
    // With this mask an empty field still returns its separators, "//". That does not parse as a
    // date, so preenche stores a null date for it.
    edtPeriodicidade->setInputMask(s("99/99/9999"));
    cbxTipoRecisao = escolhaDados(g, f, "cbxTipoRecisao", "Rescisão:");
    memRecisao = memoDados(g, f, "memRecisao", "");
    memPenalidade = memoDados(g, f, "memPenalidade", "Penalidades:");
    cbxTipoGarantia = escolhaDados(g, f, "cbxTipoGarantia", "Garantia:");
    edtPorcentagem = campoDados(g, f, "edtPorcentagem", "Porcentagem:", false, 100);
    edtVigencia = campoDados(g, f, "edtVigencia", "Vigência:", false, 100);
    memInfoAdicional = memoDados(g, f, "memInfoAdicional", "Informações adicionais:");
    memInfoAdicional->setReadOnly(true);
    // addRow creates the caption itself, so it can only be fetched from the layout after the row
    // was added. mostra hides it together with the memo.
    lblInfoAdicional = qobject_cast<QLabel*>(f->labelForField(memInfoAdicional));
    spnAvisoDias = new QSpinBox(g);
    spnAvisoDias->setObjectName(s("spnAvisoDias"));
    spnAvisoDias->setRange(0, 999);
    f->addRow(s("Prazo/Aviso (dias):"), spnAvisoDias);
}

// Refills the lists from the database and tries to keep the current choice of each, except the
// sector list, which is only a source for adicionaSetor.
void PainelDadosContratoCliente::carregaListas(db::Database& db)
{
    const QVariant instrumento = cbxInstrumento->currentData();
    cbxInstrumento->clear();
    // The codes here are numbers, so the blank entry carries 0 rather than an empty string;
    // preenche reads it back as instrument 0.
    cbxInstrumento->addItem(QString(), 0);
    for (const TipoInstrumento& t : dados::tiposInstrumento(db)) cbxInstrumento->addItem(t.descricao, t.codigo);
    cbxInstrumento->setCurrentIndex(qMax(0, cbxInstrumento->findData(instrumento)));
    const QVariant responsavel = cbxResponsavel->currentData();
    cbxResponsavel->clear();
    cbxResponsavel->addItem(QString(), QString());
    for (const auto& [codigo, nome] : dados::advogadosAtivos(db)) cbxResponsavel->addItem(nome, codigo);
    cbxResponsavel->setCurrentIndex(qMax(0, cbxResponsavel->findData(responsavel)));
    cbxSetor->clear();
    for (const auto& [codigo, nome] : dados::setoresCusto(db)) cbxSetor->addItem(nome, codigo);
    // Adding the first item to an empty combo box selects it, so the selection is cleared here.
    // Until the user picks a sector, adicionaSetor then sees an empty code and adds nothing.
    cbxSetor->setCurrentIndex(-1);
    preencheLookup(cbxReajuste, dados::moedasReajuste(db));
    preencheLookup(cbxTipoRecisao, dados::tiposRecisao(db));
    preencheLookup(cbxTipoGarantia, dados::tiposGarantia(db));
}

// setRowVisible hides a row's caption along with its field. Hidden editors keep their contents and
// preenche still reads them, so hiding a row does not erase its values from the record.
void PainelDadosContratoCliente::ajusta(bool mostraPasta, bool novosCampos)
{
    if (auto* f = qobject_cast<QFormLayout*>(layout())) {
        f->setRowVisible(linhaPasta, mostraPasta);
        f->setRowVisible(grpNovosCampos, novosCampos);
    }
}

// Overwrites every editor, including those whose value is null, so nothing of the record shown
// before remains.
void PainelDadosContratoCliente::mostra(const InstrumentoCliente& r, const QString& descricaoStatus,
                                        const QStringList& setores)
{
    edtCliente->setText(r.cliente);
    lblNomeCliente->setText(r.cliente.isEmpty() ? QString() : dados::nomeCliente(core::database(), r.cliente));
    // QDateTimeEdit has no empty state and ignores an invalid value, which would leave the
    // previous record's arrival on screen. A missing arrival is therefore shown as 01/01/2000
    // 00:00.
    dtpEntrada->setDateTime(r.dtEntrada.isValid() ? r.dtEntrada : QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    edtOutraParte->setText(r.outraParte);
    edtSolicitante->setText(r.solicitante);
    {
        // Blocked so that listeners do not take the loading of a record for a change made by the
        // user. The braces end the block right after the assignment; the deadline below is handled
        // the same way.
        const QSignalBlocker b(cbxInstrumento);
        cbxInstrumento->setCurrentIndex(qMax(0, cbxInstrumento->findData(r.instrumento)));
    }
    {
        const QSignalBlocker b(spnPrazo);
        // A null deadline becomes -1, the blank state of the spin box, while a stored 0 shows as
        // 0.
        spnPrazo->setValue(r.diasPrevisao.value_or(-1));
    }
    edtPrevisao->setText(dataCurta(r.dtPrevisao));
    memObs->setPlainText(r.obs);
    edtStatus->setText(descricaoStatus);
    cbxResponsavel->setCurrentIndex(qMax(0, cbxResponsavel->findData(r.responsavel)));
    edtFase->setText(faseContratoCliente(r.posicAtual));
    chkUrgente->setChecked(r.urgente);
    edtAdvogado->setText(r.advogado);
    edtMeio->setText(meioDevolucaoContratoCliente(r.meioDevolucao));
    edtDevolucao->setText(dataCurta(r.dtDevolucao));
    // An ident of 0 shows as an empty code.
    edtCodigo->setText(r.ident ? QString::number(r.ident) : QString());
    edtCoordenador->setText(r.coordenador);
    // This list and the next are stored as their visible text, not as an index or code. Rewording
    // an entry in the constructor changes what is saved, and records holding the old wording would
    // then show the blank entry.
    cbxTipoDemanda->setCurrentIndex(qMax(0, cbxTipoDemanda->findText(r.tipoDemanda)));
    cbxAreaResponsavel->setCurrentIndex(qMax(0, cbxAreaResponsavel->findText(r.areaResponsavel)));
    edtConta->setText(r.conta);
    // Worked out from today's date on each call, so the text can differ from day to day for an
    // unchanged record.
    edtSituacao->setText(situacaoContratoCliente(r.posicAtual, r.dtPrevisao, QDate::currentDate()));
    edtAcaoRequerida->setText(r.menssagemAtual);
    edtPasta->setText(r.codigoComp);
    lstSetores->clear();
    lstSetores->addItems(setores);
    edtFornecedor->setText(r.fornecedor);
    edtNumeroFisico->setText(r.numeroContratoFisico);
    memObjeto->setPlainText(r.descObjeto);
    // The stored number is moved up by one to make room for the blank entry: 0 selects
    // "Contratado", 1 selects "Contratante" and null selects the blank.
    cbxTipoContrato->setCurrentIndex(r.tipoContrato ? *r.tipoContrato + 1 : 0);
    cbxTipoCusto->setCurrentIndex(r.tipoCusto ? *r.tipoCusto + 1 : 0);
    edtValor->setText(r.valorCusto ? r.valorCusto->toBr() : QString());
    selecionaCodigo(cbxReajuste, r.moedaReajuste);
    edtPeriodicidade->setText(dataCurta(r.periodicidadeReajuste));
    selecionaCodigo(cbxTipoRecisao, r.tipoRecisao);
    memRecisao->setPlainText(r.descRecisao);
    memPenalidade->setPlainText(r.descPenalidade);
    selecionaCodigo(cbxTipoGarantia, r.tipoGarantia);
    edtPorcentagem->setText(r.porcentagem);
    edtVigencia->setText(r.vigencia);
    memInfoAdicional->setPlainText(r.obsAcao);
    // The memo and its caption appear only when there is text beyond white space. The casts give
    // the list one common pointer type, and the null test covers a caption that labelForField did
    // not supply.
    for (QWidget* w : {static_cast<QWidget*>(memInfoAdicional), static_cast<QWidget*>(lblInfoAdicional)})
        if (w) w->setVisible(!r.obsAcao.trimmed().isEmpty());
    spnAvisoDias->setValue(r.avisoDias.value_or(0));
}

// Writes only the fields the user can edit. Others, such as ident, posicAtual and dtPrevisao, keep
// what r already holds, so the caller should pass the record being edited rather than a fresh one.
// The sectors are not written here; they come from setores.
void PainelDadosContratoCliente::preenche(InstrumentoCliente& r) const
{
    r.cliente = edtCliente->text().trimmed();
    r.dtEntrada = dtpEntrada->dateTime();
    r.outraParte = edtOutraParte->text();
    r.solicitante = edtSolicitante->text();
    r.instrumento = cbxInstrumento->currentData().toInt();
    // -1 is the blank state and becomes null; 0 and above are kept as a number of days.
    r.diasPrevisao = spnPrazo->value() >= 0 ? std::optional<int>(spnPrazo->value()) : std::nullopt;
    r.obs = memObs->toPlainText();
    r.responsavel = cbxResponsavel->currentData().toString();
    r.urgente = chkUrgente->isChecked();
    r.tipoDemanda = cbxTipoDemanda->currentText();
    r.areaResponsavel = cbxAreaResponsavel->currentText();
    r.conta = edtConta->text().trimmed();
    r.codigoComp = edtPasta->text().trimmed();
    r.fornecedor = edtFornecedor->text().trimmed();
    r.numeroContratoFisico = edtNumeroFisico->text();
    r.descObjeto = memObjeto->toPlainText();
    r.tipoContrato = indiceOpcional(cbxTipoContrato);
    r.tipoCusto = indiceOpcional(cbxTipoCusto);
    const QString valor = edtValor->text().trimmed();
    // An empty field means no value, which is kept distinct from an amount of zero.
    r.valorCusto = valor.isEmpty() ? std::nullopt : Currency::parseBr(valor);
    r.moedaReajuste = cbxReajuste->currentData().toString();
    // The format must match both the input mask and dataCurta, or a date shown by mostra would not
    // survive being read back.
    const QDate periodo = QDate::fromString(edtPeriodicidade->text(), s("dd/MM/yyyy"));
    r.periodicidadeReajuste = periodo.isValid() ? QDateTime(periodo, QTime(0, 0)) : QDateTime();
    r.tipoRecisao = cbxTipoRecisao->currentData().toString();
    r.descRecisao = memRecisao->toPlainText();
    r.descPenalidade = memPenalidade->toPlainText();
    r.tipoGarantia = cbxTipoGarantia->currentData().toString();
    r.porcentagem = edtPorcentagem->text();
    r.vigencia = edtVigencia->text();
    r.avisoDias = spnAvisoDias->value();
}

// The arrival and the deadline need both flags: with editando true and podeMudarPrazo false, the
// rest of the form opens while these two stay disabled. The read-only fields outside the group are
// left alone. The client editor and its button are listed singly because their row is not kept as
// a member.
void PainelDadosContratoCliente::defineEditavel(bool editando, bool podeMudarPrazo)
{
    for (QWidget* w : {static_cast<QWidget*>(edtCliente), static_cast<QWidget*>(btnCliente),
                       static_cast<QWidget*>(edtOutraParte), static_cast<QWidget*>(edtSolicitante),
                       static_cast<QWidget*>(cbxInstrumento), static_cast<QWidget*>(memObs),
                       static_cast<QWidget*>(cbxResponsavel), static_cast<QWidget*>(chkUrgente),
                       static_cast<QWidget*>(cbxTipoDemanda), static_cast<QWidget*>(cbxAreaResponsavel),
                       static_cast<QWidget*>(linhaConta), static_cast<QWidget*>(linhaPasta),
                       static_cast<QWidget*>(grpNovosCampos)})
        w->setEnabled(editando);
    dtpEntrada->setEnabled(editando && podeMudarPrazo);
    spnPrazo->setEnabled(editando && podeMudarPrazo);
}

// Maps a mandatory field to its editor. A new enumerator needs a case here, as it would otherwise
// give null, and an entry in the constructor's loop to get the mandatory colour.
QWidget* PainelDadosContratoCliente::controleObrigatorio(CampoObrigatorioContrato campo) const
{
    switch (campo) {
    case CampoObrigatorioContrato::Cliente: return edtCliente;
    case CampoObrigatorioContrato::Chegada: return dtpEntrada;
    case CampoObrigatorioContrato::Responsavel: return cbxResponsavel;
    }
    return nullptr;
}

// Returns the sector codes in the order shown; the list holds codes, while the combo box beside it
// shows names.
QStringList PainelDadosContratoCliente::setores() const
{
    QStringList l;
    for (int i = 0; i < lstSetores->count(); ++i) l << lstSetores->item(i)->text();
    return l;
}

// Returns false only when the sector is already in the list. Having nothing selected is not
// treated as a failure: it returns true and leaves the list as it was.
bool PainelDadosContratoCliente::adicionaSetor()
{
    const QString codigo = cbxSetor->currentData().toString();
    if (codigo.isEmpty()) return true;
    if (setores().contains(codigo)) return false;
    lstSetores->addItem(codigo);
    return true;
}

void PainelDadosContratoCliente::removeSetor()
{
    // takeItem hands ownership of the item to the caller, so it has to be deleted here. With no
    // current row it returns null, and deleting null does nothing.
    delete lstSetores->takeItem(lstSetores->currentRow());
}

} // namespace lavrix::contracts
