/*
 * Lays out the search boxes and turns them into a FiltroInstrumentosCliente. carregaListas() fills
 * the lookups from the database, ajusta() fits the client and folder boxes to the user, and
 * filtro() reads everything when a search is wanted. In each lookup entry 0 is empty and means no
 * condition; the clear buttons, the refill and filtro() all rely on it. The fixed lists pass their
 * position as the value, so the order of their entries is part of the contract with the query.
 */
#include "contracts/screens/painelpesquisacontratocliente.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// Adds a form row with a lookup and its "X" button and returns the lookup. The list starts without
// entries; carregaListas() puts in the empty entry 0 that the button selects.
QComboBox* listaPesquisa(QWidget* pai, QFormLayout* f, const char* nome, const char* rotulo)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(s(nome));
    // The clear button beside a lookup: the empty first entry.
    auto* linha = new QWidget(pai);
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(c, 1);
    auto* limpa = new QPushButton(s("X"), linha);
    limpa->setObjectName(s(nome) + s("Limpa"));
    limpa->setFixedWidth(28);
    l->addWidget(limpa);
    // The combo is the context object, so the connection ends with it.
    QObject::connect(limpa, &QPushButton::clicked, c, [c] { c->setCurrentIndex(0); });
    f->addRow(s(rotulo), linha);
    return c;
}

// A null rotulo means that the caller places the box itself. The client and the folder use this,
// as they share their row with a picker button.
QLineEdit* textoPesquisa(QWidget* pai, QFormLayout* f, const char* nome, const char* rotulo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(s(nome));
    if (rotulo) f->addRow(s(rotulo), e);
    return e;
}

// Refills the list and restores the choice by code, not by position, since entries may have come,
// gone or moved. If the code is no longer there, findData() gives -1 and qMax() turns that into 0,
// the empty entry.
void preencheLista(QComboBox* c, const dados::OpcoesCodigo& opcoes)
{
    const QVariant atual = c->currentData();
    c->clear();
    c->addItem(QString());
    for (const auto& [codigo, nome] : opcoes) c->addItem(nome, codigo);
    c->setCurrentIndex(qMax(0, c->findData(atual)));
}

} // namespace

PainelPesquisaContratoCliente::PainelPesquisaContratoCliente(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("pnlPesquisa"));
    auto* f = new QFormLayout(this);
    edtPesqCodigo = textoPesquisa(this, f, "edtPesqCodigo", "Código:");
    edtPesqCliente = textoPesquisa(this, f, "edtPesqCliente", nullptr);
    btnPesqCliente = new QPushButton(s("..."), this);
    btnPesqCliente->setObjectName(s("btnPesqCliente"));
    auto* linhaCliente = new QHBoxLayout;
    linhaCliente->addWidget(edtPesqCliente, 1);
    linhaCliente->addWidget(btnPesqCliente);
    f->addRow(s("Cliente:"), linhaCliente);
    edtPesqOutraParte = textoPesquisa(this, f, "edtPesqOutraParte", "Outra parte:");
    edtPesqSolicitante = textoPesquisa(this, f, "edtPesqSolicitante", "Solicitante:");
    cbxPesqInstrumento = listaPesquisa(this, f, "cbxPesqInstrumento", "Instrumento:");
    cbxPesqGrupo = listaPesquisa(this, f, "cbxPesqGrupo", "Grupo:");
    cbxPesqResponsavel = listaPesquisa(this, f, "cbxPesqResponsavel", "Responsável:");
    cbxPesqAdvogado = listaPesquisa(this, f, "cbxPesqAdvogado", "Advogado:");
    cbxPesqStatus = listaPesquisa(this, f, "cbxPesqStatus", "Status:");
    cbxPesqSituacao = new QComboBox(this);
    cbxPesqSituacao->setObjectName(s("cbxPesqSituacao"));
    // filtro() passes the position on as f.situacao: 0 for no condition, 1 for "A fazer", up to 5
    // for "Atrasado". Inserting or sorting entries would change what a search asks for.
    cbxPesqSituacao->addItems({QString(), s("A fazer"), s("Em análise"), s("Finalizado"), s("Cancelado"), s("Atrasado")});
    f->addRow(s("Situação:"), cbxPesqSituacao);
    chkPesqUrgentes = new QCheckBox(s("Somente urgentes"), this);
    chkPesqUrgentes->setObjectName(s("chkPesqUrgentes"));
    f->addRow(chkPesqUrgentes);
    cbxPesqDatas = new QComboBox(this);
    cbxPesqDatas->setObjectName(s("cbxPesqDatas"));
    // Position 0 switches the date condition off; 1 to 4 go to f.campoData as the date to compare.
    cbxPesqDatas->addItems({s("Não usar"), s("Chegada no escritório"), s("Cadastro"), s("Previsão"), s("Devolução")});
    f->addRow(s("Datas"), cbxPesqDatas);
    edtPesqInicial = textoPesquisa(this, f, "edtPesqInicial", "Inicial:");
    edtPesqFinal = textoPesquisa(this, f, "edtPesqFinal", "Final:");
    // With this mask an untouched box reads "//" and not an empty text, so a blank date is caught
    // by the validity check in filtro(), not by isEmpty().
    for (QLineEdit* e : {edtPesqInicial, edtPesqFinal}) e->setInputMask(s("99/99/9999"));
    // The folder box and its button sit in a widget of their own so that ajusta() can hide the
    // form row through it.
    linhaPasta = new QWidget(this);
    edtPesqPasta = textoPesquisa(linhaPasta, f, "edtPesqPasta", nullptr);
    btnPesqPasta = new QPushButton(s("..."), linhaPasta);
    btnPesqPasta->setObjectName(s("btnPesqPasta"));
    auto* l = new QHBoxLayout(linhaPasta);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(edtPesqPasta, 1);
    l->addWidget(btnPesqPasta);
    f->addRow(s("Pasta:"), linhaPasta);
    ui::conecta(btnPesqCliente, &QPushButton::clicked, this,
                [this] { edtPesqCliente->setText(ui_common::escolheCodigo(s("Iniciacli"), edtPesqCliente->text())); });
    // The client typed at that moment goes along with the folder, so the picker gets both.
    ui::conecta(btnPesqPasta, &QPushButton::clicked, this, [this] {
        edtPesqPasta->setText(
            ui_common::escolheCodigo(s("IniciaPastas"), edtPesqPasta->text(), edtPesqCliente->text().trimmed()));
    });
}

// Can be called again at any time, as preencheLista() keeps the choices that still exist.
// Instrument and status numbers are stored as text to fit the common option type; filtro()
// converts them back with toInt().
void PainelPesquisaContratoCliente::carregaListas(db::Database& db)
{
    dados::OpcoesCodigo tipos;
    for (const TipoInstrumento& t : dados::tiposInstrumento(db)) tipos << qMakePair(QString::number(t.codigo), t.descricao);
    preencheLista(cbxPesqInstrumento, tipos);
    preencheLista(cbxPesqGrupo, dados::gruposCliente(db));
    // Read once and used for two lists, the responsible and the lawyer.
    const auto advogados = dados::advogadosAtivos(db);
    preencheLista(cbxPesqResponsavel, advogados);
    preencheLista(cbxPesqAdvogado, advogados);
    dados::OpcoesCodigo status;
    for (const StatusContratoCliente& st : dados::statusContratoCliente(db)) status << qMakePair(QString::number(st.id), st.descricao);
    preencheLista(cbxPesqStatus, status);
}

// An empty clienteVinculado means that the user is not bound: the box becomes editable again and
// its text stays. Otherwise the client is written, the box turns read-only and the picker is
// disabled, since it could still replace the text of a read-only box.
void PainelPesquisaContratoCliente::ajusta(const QString& clienteVinculado, bool mostraPasta)
{
    if (!clienteVinculado.isEmpty()) edtPesqCliente->setText(clienteVinculado);
    edtPesqCliente->setReadOnly(!clienteVinculado.isEmpty());
    btnPesqCliente->setEnabled(clienteVinculado.isEmpty());
    // filtro() reads the folder whether or not its row is visible, so a text left behind would go
    // on narrowing the search unseen.
    if (!mostraPasta) edtPesqPasta->clear();
    // Hiding by row takes the caption "Pasta:" away together with the field.
    if (auto* f = qobject_cast<QFormLayout*>(layout())) f->setRowVisible(linhaPasta, mostraPasta);
}

// Builds the conditions afresh on each call. An empty result means that the user has already been
// told why, so the caller should just stop and show no second message.
std::optional<FiltroInstrumentosCliente> PainelPesquisaContratoCliente::filtro() const
{
    FiltroInstrumentosCliente f;
    const QString codigo = edtPesqCodigo->text().trimmed();
    if (!codigo.isEmpty()) {
        bool ok = false;
        // The whole text must be a number that fits an int: " 12 " passes after trimming, while
        // "12a" and "3000000000" are both refused with the same message.
        const int n = codigo.toInt(&ok);
        if (!ok) {
            ui::information(s("O código deve ser numérico."));
            edtPesqCodigo->setFocus();
            return std::nullopt;
        }
        f.ident = n;
    }
    f.cliente = edtPesqCliente->text().trimmed();
    f.outraParte = edtPesqOutraParte->text().trimmed();
    f.solicitante = edtPesqSolicitante->text().trimmed();
    // The empty entry carries no data, so toInt() gives 0 and toString() an empty text; those are
    // the values for no condition.
    f.instrumento = cbxPesqInstrumento->currentData().toInt();
    f.grupo = cbxPesqGrupo->currentData().toString();
    f.responsavel = cbxPesqResponsavel->currentData().toString();
    f.advogado = cbxPesqAdvogado->currentData().toString();
    f.status = cbxPesqStatus->currentData().toInt();
    f.pasta = edtPesqPasta->text().trimmed();
    f.situacao = cbxPesqSituacao->currentIndex();
    f.somenteUrgentes = chkPesqUrgentes->isChecked();
    f.campoData = cbxPesqDatas->currentIndex();
    // The dates are parsed only when a date field is chosen, so leftovers under "Não usar" do not
    // block a search. Otherwise both are required and must exist in the calendar: 31/02/2024 is
    // refused.
    if (f.campoData > 0) {
        f.inicial = QDate::fromString(edtPesqInicial->text(), s("dd/MM/yyyy"));
        f.final = QDate::fromString(edtPesqFinal->text(), s("dd/MM/yyyy"));
        if (!f.inicial.isValid() || !f.final.isValid()) {
            ui::information(s("Datas inválidas."));
            return std::nullopt;
        }
    }
    return f;
}

} // namespace lavrix::contracts
