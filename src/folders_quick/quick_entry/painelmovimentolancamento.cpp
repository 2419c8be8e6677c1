/*
 * Builds the movement, time-sheet and document groups of the quick entry and copies their contents
 * into a LancamentoRapido. The movement code drives the rest: choosing one suggests a service
 * type, reloads the decisions and decides which service types are listed. The codes themselves
 * depend on the shared context and on the sector field of the folder group, both read afresh
 * whenever they are needed. The owner calls carregaListas before setting or reading codes,
 * abreSolicitantes once a client is known, and valoresIniciais after limpa, since limpa leaves the
 * date, value and hours blank.
 */
#include "folders_quick/quick_entry/painelmovimentolancamento.h"

#include "folders_quick/consultive/regraspastaconsultivo.h"
#include "folders_quick/quick_entry/gravacaolancamentorapido.h"
#include "folders_quick/shared/pastatelacomum.h"

#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/decoracao.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QDate>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using ::lavrix::text::s;

namespace painelmovimento {

// The mask's separators belong to the text, so an unfilled "99:99;_" field reads ":" and not an
// empty string; isEmpty cannot tell whether it was filled in.
QLineEdit* mascara(QWidget* pai, const char* nome, const char* mask)
{
    QLineEdit* e = editNomeado(pai, nome);
    e->setInputMask(s(mask));
    return e;
}

// A blank or unreadable time counts as the current time, so CalculaHoras gets a usable value for
// either end.
QTime horaOuAgora(const QLineEdit* e)
{
    const QTime t = QTime::fromString(e->text().trimmed(), s("hh:mm"));
    return t.isValid() ? t : QTime::currentTime();
}

} // namespace painelmovimento

// The context is kept by reference and the sector field by pointer, so both must outlive the
// panel; in return, later changes to them take effect without telling the panel. The lists stay
// empty until carregaListas and abreSolicitantes fill them.
PainelMovimentoLancamento::PainelMovimentoLancamento(const ContextoLancamento& contexto, const QLineEdit* setor, QWidget* parent)
    : QWidget(parent), m_contexto(contexto), m_setor(setor)
{
    using namespace painelmovimento;
    using lancamento::botaoLimpar;
    using lancamento::marcaObrigatorio;
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);

    Grb_Movimentacao = new QGroupBox(s("Movimentações"), this);
    Grb_Movimentacao->setObjectName(s("Grb_Movimentacao"));
    auto* m = new QFormLayout(Grb_Movimentacao);
    DBLookAdvogado = new ui_common::ListaRestrita(Grb_Movimentacao);
    DBLookAdvogado->setObjectName(s("DBLookAdvogado"));
    marcaObrigatorio(DBLookAdvogado);
    m->addRow(s("Advogado"), linhaControles({DBLookAdvogado, botaoLimpar(Grb_Movimentacao, "SB_Limpar_Advogado", DBLookAdvogado, this)}));
    Msk_Data_Mov = mascara(Grb_Movimentacao, "Msk_Data_Mov", "99/99/9999;_");
    Msk_Data_Mov->setProperty("tag", int(ui_common::TagData));
    marcaObrigatorio(Msk_Data_Mov);
    m->addRow(s("Data"), Msk_Data_Mov);
    Edt_Valor_Mov = editNomeado(Grb_Movimentacao, "Edt_Valor_Mov");
    Edt_Valor_Mov->setText(s("0,00"));
    Edt_Valor_Mov->setProperty("tag", int(ui_common::TagMoeda));
    m->addRow(s("Valor (opcional)"), Edt_Valor_Mov);
    DBLookTipoMov = new ui_common::ListaRestrita(Grb_Movimentacao);
    DBLookTipoMov->setObjectName(s("DBLookTipoMov"));
    marcaObrigatorio(DBLookTipoMov);
    m->addRow(s("Movimentação"), DBLookTipoMov);
    DBLookDecisao = new ui_common::ListaRestrita(Grb_Movimentacao);
    DBLookDecisao->setObjectName(s("DBLookDecisao"));
    m->addRow(s("Decisão"), linhaControles({DBLookDecisao, botaoLimpar(Grb_Movimentacao, "SB_Limpa_Decisao", DBLookDecisao, this)}));
    Mm_Desc_Mov = new QPlainTextEdit(Grb_Movimentacao);
    Mm_Desc_Mov->setObjectName(s("Mm_Desc_Mov"));
    Mm_Desc_Mov->setMaximumHeight(64);
    m->addRow(s("Descrição"), Mm_Desc_Mov);
    raiz->addWidget(Grb_Movimentacao);

    auto* ficha = new QGroupBox(s("Ficha Tempo"), this);
    ficha->setObjectName(s("Grb_Ficha_Tempo"));
    auto* f = new QFormLayout(ficha);
    Msk_Horas = mascara(ficha, "Msk_Horas", "99:99;_");
    marcaObrigatorio(Msk_Horas);
    Msk_Hora_Cob = mascara(ficha, "Msk_Hora_Cob", "99:99;_");
    marcaObrigatorio(Msk_Hora_Cob);
    f->addRow(s("Horas"), Msk_Horas);
    f->addRow(s("Horas Cobráveis"), Msk_Hora_Cob);
    Msk_hora_inicio = mascara(ficha, "Msk_hora_inicio", "99:99;_");
    Msk_hora_fim = mascara(ficha, "Msk_hora_fim", "99:99;_");
    // The start and end fields get no row in the form and stay hidden, but their signals are
    // connected below, so finishing an edit in them still recalculates Msk_Horas.
    Msk_hora_inicio->hide();
    Msk_hora_fim->hide();
    chq_nao_cobrar = new QCheckBox(s("Não Cobrar"), ficha);
    chq_nao_cobrar->setObjectName(s("chq_nao_cobrar"));
    f->addRow(chq_nao_cobrar);
    DBLookSolicitante = new ui_common::ListaRestrita(ficha);
    DBLookSolicitante->setObjectName(s("DBLookSolicitante"));
    f->addRow(s("Solicitante"), linhaControles({DBLookSolicitante, botaoLimpar(ficha, "SB_Limpar_Solicitante", DBLookSolicitante, this)}));
    DBLookTipoServico = new ui_common::ListaRestrita(ficha);
    DBLookTipoServico->setObjectName(s("DBLookTipoServico"));
    marcaObrigatorio(DBLookTipoServico);
    SB_LocalizarTipoServico = ui_common::botao(ficha, "SB_LocalizarTipoServico", s("..."));
    SB_LocalizarTipoServico->setFixedWidth(28);
    // Shown only by DBLookTipoServicoDropDown, when the movement code has no service types of its
    // own.
    SB_LocalizarTipoServico->hide();
    f->addRow(s("Tipo de Serviço"), linhaControles({DBLookTipoServico, SB_LocalizarTipoServico}));
    raiz->addWidget(ficha);

    auto* ged = new QGroupBox(s("GED"), this);
    ged->setObjectName(s("Grb_GED"));
    Edt_GED = editNomeado(ged, "Edt_GED");
    SB_Busca_GED = ui_common::botao(ged, "SB_Busca_GED", s("..."));
    SB_Busca_GED->setFixedWidth(28);
    auto* g = new QHBoxLayout(ged);
    g->addWidget(Edt_GED, 1);
    g->addWidget(SB_Busca_GED);
    raiz->addWidget(ged);

    DBLookTipoMov->setPreparo([this] {
        // Without sector links the full list from carregaListas stays, and codigoOferecido narrows
        // it row by row. With them the query does the narrowing, by the lawyer's sector or the
        // folder's as the context says.
        if (!m_contexto.vinculoSetor) return;
        const QString setorLista = m_contexto.setorPorAdvogado ? m_contexto.setorAdvogado : m_setor->text().trimmed();
        lancamento::preenche(DBLookTipoMov, lancamento::CodigosMovimentacao(core::database(), true, setorLista));
    });
    DBLookTipoMov->setFiltro([this](int i) { return codigoOferecido(i); });
    DBLookTipoServico->setPreparo([this] { DBLookTipoServicoDropDown(); });
    DBLookTipoServico->setFiltro([this](int i) { return lancamento::ativo(DBLookTipoServico, i); });
    // activated fires only for a choice made by the user, so filling the list or selecting a code
    // from the program does not trigger the suggestions.
    ui::conecta(DBLookTipoMov, &QComboBox::activated, this, [this] { DBLookTipoMovExit(); });
    ui::conecta(SB_LocalizarTipoServico, &QPushButton::clicked, this, [this] { SB_LocalizarTipoServicoClick(); });
    ui::conecta(SB_Busca_GED, &QPushButton::clicked, this, [this] { SB_Busca_GEDClick(); });
    for (QLineEdit* e : {Msk_hora_inicio, Msk_hora_fim}) ui::conecta(e, &QLineEdit::editingFinished, this, [this] { CalculaHoras(); });
}

void PainelMovimentoLancamento::carregaListas(db::Database& db)
{
    lancamento::preenche(DBLookAdvogado, lancamento::Advogados(db));
    // Loaded without any sector narrowing; the list's prepare step replaces it when sector links
    // are on.
    lancamento::preenche(DBLookTipoMov, lancamento::CodigosMovimentacao(db, false, {}));
    lancamento::preenche(DBLookDecisao, lancamento::Decisoes(db, {}));
    lancamento::preenche(DBLookTipoServico, lancamento::TiposServico(db));
    // preenche puts the earlier selection back, so it has to be dropped explicitly for the panel
    // to start with nothing chosen. The casts give the mixed controls one common pointer type.
    for (QComboBox* c : {static_cast<QComboBox*>(DBLookAdvogado), static_cast<QComboBox*>(DBLookTipoMov),
                         static_cast<QComboBox*>(DBLookDecisao), static_cast<QComboBox*>(DBLookTipoServico)})
        c->setCurrentIndex(-1);
}

// Has to run again whenever the client changes, as the requesters belong to one client. A
// requester already chosen survives only if the new client's list has the same code.
void PainelMovimentoLancamento::abreSolicitantes(db::Database& db, const QString& cliente)
{
    lancamento::preenche(DBLookSolicitante, lancamento::Solicitantes(db, cliente));
}

bool PainelMovimentoLancamento::codigoOferecido(int linha) const
{
    const QString setor = m_setor->text().trimmed();
    // The row's active flag is turned back into the text form the rule expects: "Ativo", or empty
    // for an inactive code.
    const CodigoMovLista c{DBLookTipoMov->itemData(linha).toString(),
                           lancamento::ativo(DBLookTipoMov, linha) ? s("Ativo") : QString(),
                           lancamento::setorItem(DBLookTipoMov, linha)};
    // With sector links on, the query has already narrowed the rows, perhaps by the lawyer's
    // sector, so an empty sector is passed here and the folder's sector is not used to narrow them
    // a second time.
    if (!CodigoMovOferecido(c, m_contexto.vinculoSetor, m_contexto.vinculoSetor ? QString() : setor)) return false;
    // One installation hides from this lawyer group's sector the codes shown to clients.
    if (m_contexto.instalacao == QLatin1String("Erlum") && m_contexto.grupoAdvogado == QLatin1String("10")
        && setor == QLatin1String("1.1.2"))
        return !lancamento::mostraCliItem(DBLookTipoMov, linha);
    return true;
}

// Suggests the code's default service type only while none is chosen, so a choice already made is
// never overwritten. For example, a code whose extra is 12 selects type 12 in an empty box but
// leaves a chosen type 5 alone.
void PainelMovimentoLancamento::DBLookTipoMovExit()
{
    const int i = DBLookTipoMov->currentIndex();
    if (i >= 0 && lancamento::codigo(DBLookTipoServico).isEmpty()) {
        const QString padrao = lancamento::extraItem(DBLookTipoMov, i);
        if (!padrao.isEmpty()) {
            // The default may be absent from the loaded list; it is then added with its code as
            // caption, because defineCodigo can select only codes the box contains.
            if (DBLookTipoServico->findData(padrao) < 0) DBLookTipoServico->addItem(padrao, padrao);
            lancamento::defineCodigo(DBLookTipoServico, padrao);
        }
    }
    ListaDecisaoVinculo();
    // Whether the new code has service types of its own is known only when that list is next
    // prepared, so the button waits until then.
    SB_LocalizarTipoServico->hide();
}

// Without a movement code the decisions are left as they are. Otherwise the list is replaced, and
// a chosen decision stays only if it is in the new one.
void PainelMovimentoLancamento::ListaDecisaoVinculo()
{
    if (codMov().isEmpty()) return;
    lancamento::preenche(DBLookDecisao, lancamento::Decisoes(core::database(), codMov()));
}

void PainelMovimentoLancamento::DBLookTipoServicoDropDown()
{
    if (codMov().isEmpty()) return;
    db::Database& db = core::database();
    const lancamento::Lista doMovimento = lancamento::TiposServicoMovimentacao(db, codMov());
    // A code with three linked types lists those three and hides the search button; a code with
    // none lists every type and shows it. A chosen type missing from the new list is deselected by
    // preenche.
    lancamento::preenche(DBLookTipoServico, doMovimento.isEmpty() ? lancamento::TiposServico(db) : doMovimento);
    SB_LocalizarTipoServico->setVisible(doMovimento.isEmpty());
}

void PainelMovimentoLancamento::SB_LocalizarTipoServicoClick()
{
    const QString escolhido = ui_common::escolheCodigo(s("IniciaTipoServico"), lancamento::codigo(DBLookTipoServico));
    if (escolhido.isEmpty()) return;
    // The picker answers only a code, so a type not yet listed is added with that code as its
    // caption.
    if (DBLookTipoServico->findData(escolhido) < 0) DBLookTipoServico->addItem(escolhido, escolhido);
    lancamento::defineCodigo(DBLookTipoServico, escolhido);
}

void PainelMovimentoLancamento::SB_Busca_GEDClick()
{
    const QString arquivo = QFileDialog::getOpenFileName(this, s("Selecionar documento"), Edt_GED->text());
    // A cancelled dialog answers an empty path, and the path already in the field is kept.
    if (!arquivo.isEmpty()) Edt_GED->setText(arquivo);
}

void PainelMovimentoLancamento::CalculaHoras()
{
    // From 09:00 to 10:30 is 5400 seconds, shown as 01:30. Past midnight the difference is
    // negative, but addSecs wraps around the day: 23:00 to 01:00 gives -79200 seconds and 02:00.
    const int segundos = painelmovimento::horaOuAgora(Msk_hora_inicio).secsTo(painelmovimento::horaOuAgora(Msk_hora_fim));
    Msk_Horas->setText(QTime(0, 0).addSecs(segundos).toString(s("hh:mm")));
}

void PainelMovimentoLancamento::limpa()
{
    // Disabled fields keep their text, while the lists below are deselected whether enabled or
    // not.
    for (QLineEdit* e : {Msk_Data_Mov, Edt_Valor_Mov, Msk_Horas, Msk_Hora_Cob, Msk_hora_inicio, Msk_hora_fim, Edt_GED})
        if (e->isEnabled()) e->clear();
    for (QComboBox* c : {static_cast<QComboBox*>(DBLookAdvogado), static_cast<QComboBox*>(DBLookTipoMov),
                         static_cast<QComboBox*>(DBLookDecisao), static_cast<QComboBox*>(DBLookSolicitante),
                         static_cast<QComboBox*>(DBLookTipoServico)})
        c->setCurrentIndex(-1);
    chq_nao_cobrar->setChecked(false);
    Mm_Desc_Mov->clear();
    SB_LocalizarTipoServico->hide();
}

// Needs the lawyers loaded by carregaListas; a code not among them leaves the box with no
// selection.
void PainelMovimentoLancamento::defineAdvogado(const QString& advogado) { lancamento::defineCodigo(DBLookAdvogado, advogado); }

void PainelMovimentoLancamento::valoresIniciais()
{
    // Same format as the field's mask and as the parsing in preencheLancamento; the three have to
    // change together.
    Msk_Data_Mov->setText(QDate::currentDate().toString(s("dd/MM/yyyy")));
    Msk_Horas->setText(s("00:00"));
    Msk_Hora_Cob->setText(s("00:00"));
    Edt_Valor_Mov->setText(s("0,00"));
}

QString PainelMovimentoLancamento::codMov() const { return lancamento::codigo(DBLookTipoMov); }
QString PainelMovimentoLancamento::decisao() const { return lancamento::codigo(DBLookDecisao); }
QString PainelMovimentoLancamento::horas() const { return Msk_Horas->text(); }
QString PainelMovimentoLancamento::solicitante() const { return lancamento::codigo(DBLookSolicitante); }

// Fills only the movement, document and time-sheet members and leaves the others untouched, so it
// can be combined with the folder panel's method of the same name in either order.
void PainelMovimentoLancamento::preencheLancamento(LancamentoRapido& l) const
{
    // An incomplete or impossible date gives an invalid QDate and no error, so the date has to be
    // checked apart from this call.
    l.dataMov = QDate::fromString(Msk_Data_Mov->text(), s("dd/MM/yyyy"));
    l.advogadoMov = lancamento::codigo(DBLookAdvogado);
    l.codMov = codMov();
    l.valor = Edt_Valor_Mov->text();
    l.descricaoMov = Mm_Desc_Mov->toPlainText();
    l.decisao = decisao();
    l.arquivo = Edt_GED->text().trimmed();
    // The names mislead here: the hours field goes to tempoSimplificado, and the billable hours go
    // to tempo.
    l.ficha.tempoSimplificado = Msk_Horas->text();
    l.ficha.tempo = Msk_Hora_Cob->text();
    l.ficha.tipo = lancamento::codigo(DBLookTipoServico);
    l.ficha.solicitante = solicitante();
    l.ficha.naoCobrar = chq_nao_cobrar->isChecked();
}

} // namespace lavrix::folders_quick
