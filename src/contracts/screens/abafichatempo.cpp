/*
 * Edits the hour prices that one contract sets per lawyer or group, service and sector.
 * mostraContrato has to run before abre, because abre loads rows only if the regime kept in
 * m_fichat calls for prices. A row goes from m_linhas through mostra into m_buffer and the
 * editors, and comes back through lido, which lays the editor values over m_buffer. User input
 * passes through edicaoDigitada or garanteEdicao before it counts as an edit, and Gravar and
 * ApagarClick end by reloading the grid.
 */
#include "contracts/screens/abafichatempo.h"

#include "contracts/data/contrato.h"
#include "contracts/rules/termoscontrato.h"
#include "contracts/screens/tform_contratos.h"
#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/camposobrigatorios.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

QString textoValorFicha(const Currency& c) { return c.toBr(2); }
// Empty or unreadable text becomes a zero amount instead of an error, so lido can run on
// half-filled editors.
Currency valorFichaDigitado(const QLineEdit* e) { return Currency::parseBr(e->text().trimmed()).value_or(Currency{}); }

} // namespace

AbaFichaTempo::AbaFichaTempo(TForm_Contratos& tela)
    : AbaLinhasTipadas(tela,
                        tabelaLinhas("cxGridFichaTempo", {s("Tipo"), s("Adv / Grupo"), s("Tipo de Serviço"), s("Setor"),
                                                          s("Valor"), s("Valor não útil"), s("Valor Carência")}),
                        "Ft")
{
    // ApagarClick can delete several rows at once, so the grid has to allow more than one selected
    // row.
    m_grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBC_Tipo = nomeado(new QComboBox, "DBC_Tipo");
    DBC_Tipo->addItems({s("Grupo"), s("Advogado")});
    cbAdvGrupo = nomeado(new QComboBox, "cbAdvGrupo");
    edtTipoServico = nomeado(new QLineEdit, "edtTipoServicoFt");
    edtTipoServico->setMaxLength(15);
    edtSetor = nomeado(new QLineEdit, "edtSetorFt");
    edtSetor->setMaxLength(10);
    edtValor = nomeado(new QLineEdit, "edtValorFt");
    edtValorFeri = nomeado(new QLineEdit, "edtValorFeriFt");
    edtValorCarencia = nomeado(new QLineEdit, "edtValorCarenciaFt");
    Spb_limpa_advGrupo = botaoLimpar("Spb_limpa_advGrupo");
    Spb_limpa_tipoServico = botaoLimpar("Spb_limpa_tipoServico");
    Spb_limpa_setorCusto = botaoLimpar("Spb_limpa_setorCusto");
    btCopiar = nomeado(new QPushButton(s("Copiar")), "btCopiarFt");

    auto* form = new QFormLayout;
    form->addRow(s("Tipo"), DBC_Tipo);
    form->addRow(s("Adv / Grupo"), comBotao(cbAdvGrupo, Spb_limpa_advGrupo));
    form->addRow(s("Tipo de Serviço"), comBotao(edtTipoServico, Spb_limpa_tipoServico));
    form->addRow(s("Setor"), comBotao(edtSetor, Spb_limpa_setorCusto));
    form->addRow(s("Valor"), edtValor);
    form->addRow(s("Valor não útil"), edtValorFeri);
    form->addRow(s("Valor Carência"), edtValorCarencia);
    auto* botoes = barraBotoes();
    // Position 4 counts the items barraBotoes has already put in the layout; a change to that bar
    // moves this button.
    botoes->insertWidget(4, btCopiar);
    auto* editores = new QVBoxLayout;
    editores->addLayout(form);
    editores->addStretch();
    editores->addLayout(botoes);
    pnlPrecos = nomeado(new QWidget, "pnlFichaTempo");
    auto* lp = new QHBoxLayout(pnlPrecos);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(m_grade, 3);
    lp->addLayout(editores, 2);
    auto* l = new QVBoxLayout(this);
    l->addWidget(pnlPrecos, 1);

    ui::conecta(btCopiar, &QPushButton::clicked, this, [this] { CopiarClick(); });
    // activated and textEdited fire for the user's own input, not for setCurrentIndex or setText,
    // so filling the editors in mostra does not start an edit.
    ui::conecta(DBC_Tipo, &QComboBox::activated, this, [this] { DBC_TipoChange(); });
    connect(cbAdvGrupo, &QComboBox::activated, this, [this] { edicaoDigitada(); });
    for (QLineEdit* e : {edtTipoServico, edtSetor, edtValor, edtValorFeri, edtValorCarencia})
        connect(e, &QLineEdit::textEdited, this, [this] { edicaoDigitada(); });
    ui::conecta(Spb_limpa_advGrupo, &QToolButton::clicked, this, [this] { limpa(cbAdvGrupo); });
    ui::conecta(Spb_limpa_tipoServico, &QToolButton::clicked, this, [this] { limpa(edtTipoServico); });
    ui::conecta(Spb_limpa_setorCusto, &QToolButton::clicked, this, [this] { limpa(edtSetor); });
    pnlPrecos->setVisible(false);
    defineEstado(EstadoLinhas::Fechada);
}

QString AbaFichaTempo::titulo() const { return s("Ficha Tempo"); }

void AbaFichaTempo::mostraContrato(const Contrato& c)
{
    m_fichat = c.fichat;
    pnlPrecos->setVisible(mostraPrecosFicha(m_fichat));
}

// The contract number is kept even when no prices are read, since leLinhas and the audit entries
// take it from m_contrato.
void AbaFichaTempo::abre(const QString& numero)
{
    m_contrato = numero;
    if (!mostraPrecosFicha(m_fichat)) return;
    carrega(0);
}

QList<PrecoFichaContrato> AbaFichaTempo::leLinhas() { return dados::precosFichaContrato(core::database(), m_contrato); }

QStringList AbaFichaTempo::textosLinha(const PrecoFichaContrato& p) const
{
    return {p.tipo,
            p.advGrupoExt,
            p.tipoServico,
            p.setor,
            textoValorFicha(p.valor),
            textoValorFicha(p.valorFeri),
            textoValorFicha(p.valorCarencia)};
}

// Refills the lawyer or group list for a type; whatever is not "Grupo" gets the active lawyers.
// The previous m_carregando is put back instead of false, because mostra calls this halfway
// through its own loading and still needs the flag set.
void AbaFichaTempo::carregaAdvGrupo(const QString& tipo)
{
    const bool antes = m_carregando;
    m_carregando = true;
    cbAdvGrupo->clear();
    db::Database& db = core::database();
    const auto itens = tipo == s("Grupo") ? dados::gruposAdvogado(db) : dados::advogadosAtivos(db);
    for (const auto& [codigo, nome] : itens) cbAdvGrupo->addItem(nome, codigo);
    // Adding to an empty combo box selects its first entry. Without this reset a row with no
    // lawyer or group would seem to have one, and lido would return that code.
    cbAdvGrupo->setCurrentIndex(-1);
    // The first entry ("Grupo") has no "every lawyer" to clear to.
    Spb_limpa_advGrupo->setVisible(tipo != s("Grupo"));
    m_carregando = antes;
}

void AbaFichaTempo::mostra(const PrecoFichaContrato& p)
{
    m_carregando = true;
    m_buffer = p;
    DBC_Tipo->setCurrentIndex(DBC_Tipo->findText(p.tipo));
    carregaAdvGrupo(p.tipo);
    // A stored code may be absent from the list, for example a lawyer who is no longer among the
    // active ones. It is then appended under its stored name, or under the code itself if the name
    // is empty, so that saving the row without touching this field keeps the code. An empty code
    // stays at -1, nothing selected.
    int i = cbAdvGrupo->findData(p.advogado);
    if (i < 0 && !p.advogado.isEmpty()) {
        cbAdvGrupo->addItem(p.advGrupoExt.isEmpty() ? p.advogado : p.advGrupoExt, p.advogado);
        i = cbAdvGrupo->count() - 1;
    }
    cbAdvGrupo->setCurrentIndex(i);
    edtTipoServico->setText(p.tipoServico);
    edtSetor->setText(p.setor);
    edtValor->setText(textoValorFicha(p.valor));
    edtValorFeri->setText(textoValorFicha(p.valorFeri));
    edtValorCarencia->setText(textoValorFicha(p.valorCarencia));
    m_carregando = false;
}

// Starts from m_buffer so that fields without an editor, such as id and contrato, survive the
// round trip. With nothing selected in cbAdvGrupo, currentData is invalid and advogado becomes an
// empty string.
PrecoFichaContrato AbaFichaTempo::lido() const
{
    PrecoFichaContrato p = m_buffer;
    p.tipo = DBC_Tipo->currentText();
    p.advogado = cbAdvGrupo->currentData().toString();
    p.tipoServico = edtTipoServico->text().trimmed();
    p.setor = edtSetor->text().trimmed();
    p.valor = valorFichaDigitado(edtValor);
    p.valorFeri = valorFichaDigitado(edtValorFeri);
    p.valorCarencia = valorFichaDigitado(edtValorCarencia);
    return p;
}

QList<QWidget*> AbaFichaTempo::editores() const
{
    return {DBC_Tipo,     cbAdvGrupo,     edtTipoServico,     edtSetor,         edtValor, edtValorFeri, edtValorCarencia,
            Spb_limpa_advGrupo, Spb_limpa_tipoServico, Spb_limpa_setorCusto};
}

void AbaFichaTempo::estadoDefinido()
{
    btCopiar->setEnabled(m_estado == EstadoLinhas::Navegando && linhaAtual() >= 0);
}

// Goes on to the audit only if editar() accepts. The entry is built from m_linhas, so it records
// the lawyer, service and value as loaded, not what is being typed.
void AbaFichaTempo::edicaoDigitada()
{
    if (!editar()) return;
    const PrecoFichaContrato& p = m_linhas[linhaAtual()];
    core::GravaSeg(s("TCont_Ficha"), s("Alterar"), m_contrato, p.advogado,
                   dados::descricaoServico(core::database(), p.tipoServico), p.valor);
}

void AbaFichaTempo::DBC_TipoChange()
{
    if (m_carregando) return;
    edicaoDigitada();
    const QString tipo = DBC_Tipo->currentText();
    // Read before carregaAdvGrupo, which clears the combo box and with it the selected code.
    const QString escolhido = cbAdvGrupo->currentData().toString();
    carregaAdvGrupo(tipo);
    // Another type empties the lawyer or group; the stored type keeps it.
    if (tipo == m_buffer.tipo) cbAdvGrupo->setCurrentIndex(cbAdvGrupo->findData(escolhido));
}

void AbaFichaTempo::limpa(QWidget* editor)
{
    // The clear buttons clear in every editing state, not only from browse.
    if (!garanteEdicao()) return;
    // Neither call emits the signals that lead to edicaoDigitada, which is why garanteEdicao has
    // to come first. The casts give null for the wrong widget kind, so one function serves both
    // kinds of editor.
    if (auto* c = qobject_cast<QComboBox*>(editor)) c->setCurrentIndex(-1);
    if (auto* e = qobject_cast<QLineEdit*>(editor)) e->clear();
}

void AbaFichaTempo::InserirClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_contrato.isEmpty()) return;
    PrecoFichaContrato p;
    // No editor holds the contract number. It reaches the saved row through m_buffer, which mostra
    // fills from p and lido copies.
    p.contrato = m_contrato;
    defineEstado(EstadoLinhas::Inserindo);
    mostra(p);
    DBC_Tipo->setFocus();
}

void AbaFichaTempo::CopiarClick()
{
    const int r = linhaAtual();
    if (m_estado != EstadoLinhas::Navegando || r < 0) return;
    PrecoFichaContrato p = m_linhas[r];
    // p is a copy, so the loaded row stays untouched. Its id is zeroed because lido keeps the id
    // of m_buffer and would otherwise pass the source row's id to the save.
    p.id = 0;
    defineEstado(EstadoLinhas::Inserindo);
    mostra(p);
}

// Saves the edited row and returns true once it is written and reloaded. The price rule is tested
// before the required fields, so its message wins when both would refuse; either refusal leaves
// the tab in editing with the input intact. An unknown lawyer or group code is emptied in p after
// both tests, so the row is then stored without one.
bool AbaFichaTempo::Gravar()
{
    if (!editando()) return false;
    // Without a saved contract the save is abandoned silently.
    if (m_contrato.isEmpty()) return false;
    db::Database& db = core::database();
    PrecoFichaContrato p = lido();
    if (auto recusa = recusaPrecoFichaContrato(p)) {
        if (recusa->tipo == ui::PromptKind::Error)
            ui::error(recusa->mensagem);
        else
            ui::warning(recusa->mensagem);
        // The field names are matched by exact text, "Tipo" with a capital and "setor" without.
        // Any other name puts the focus on the lawyer or group.
        if (recusa->campo == s("Tipo"))
            DBC_Tipo->setFocus();
        else if (recusa->campo == s("setor"))
            edtSetor->setFocus();
        else
            cbAdvGrupo->setFocus();
        return false;
    }
    if (!ui_common::VerificaCamposObrigatorios({{DBC_Tipo, s("Tipo")},
                                                {cbAdvGrupo, s("Adv / Grupo")},
                                                {edtTipoServico, s("Tipo de Serviço")},
                                                {edtSetor, s("Setor")},
                                                {edtValor, s("Valor")},
                                                {edtValorFeri, s("Valor não útil")},
                                                {edtValorCarencia, s("Valor Carência")}},
                                               s("Cadastro de Ficha-Tempo de Contrato")))
        return false;
    // A code that no longer names a group or a lawyer is emptied.
    if (!p.advogado.isEmpty() && !dados::advogadoOuGrupoExiste(db, p.tipo, p.advogado)) p.advogado.clear();
    const bool inserindo = m_estado == EstadoLinhas::Inserindo;
    const int id = dados::gravaPrecoFichaContrato(db, p);
    core::GravaSeg(s("TCont_Ficha"), inserindo ? s("Inserir") : s("Gravar"), p.contrato, p.advogado,
                   dados::descricaoServico(db, p.tipoServico), p.valor);
    carrega(id);
    return true;
}

void AbaFichaTempo::ApagarClick()
{
    const QList<int> linhas = linhasParaApagar(s("Deseja apagar o Documento?"));
    if (linhas.isEmpty()) return;
    QList<int> ids;
    // The grid positions are turned into ids for a single delete call. m_linhas still holds the
    // deleted rows afterwards, which lets the loop below audit their values; carrega(0) must
    // therefore stay last.
    for (int r : linhas) ids << m_linhas[r].id;
    db::Database& db = core::database();
    dados::apagaPrecosFichaContrato(db, ids);
    for (int r : linhas) {
        const PrecoFichaContrato& p = m_linhas[r];
        core::GravaSeg(s("TCont_Ficha"), s("Apagar"), m_contrato, p.advogado, dados::descricaoServico(db, p.tipoServico),
                       p.valor);
    }
    carrega(0);
}

} // namespace lavrix::contracts
