/*
 * Builds the court and lawsuit criteria page of the folder search and copies its values into a
 * CriteriosPesquisa. The lists for court, division and district are narrowed by rules, functions
 * stored in the lists that read the surrounding state when they are run. A chosen state drives the
 * district rule through m_filtroUFComarca, which is shared by the state combo, the state picker
 * and the district picker. Court, state and district can also hold several codes from a picker,
 * kept in members beside the visible controls.
 */
#include "folders/search/panels/paineldistribuicoes.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "folders/screen/montafiltrolimitevaras.h"
#include "folders/search/montapesquisapastas.h"
#include "folders/search/panels/formulariopesquisa.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace lavrix::folders {

// The controls come first and filtrosVaras last, because it sets rules on lists that must already
// exist. contextoVaras and setor are still unset at this point, so the constructor can't rely on
// them.
PainelDistribuicoes::PainelDistribuicoes(QWidget* parent) : QWidget(parent)
{
    QWidget* p = this;
    setObjectName(QStringLiteral("tsDistribuicoes"));
    fp::Formulario f(p);
    cbxDistTribunal = fp::lista(p, "cbxDistTribunal", dados::listaTribunais(), "tribunal");
    auto* limpaTrib = fp::botao(p, "btnLimpaDistTribunal", QStringLiteral("X"), QStringLiteral("Limpar UF"));
    auto* multiTrib = fp::botao(p, "btnMultiTribunal", QStringLiteral("..."), QStringLiteral("Procura tribunais"));
    auto* listaTrib = fp::botao(p, "btnListaTribunais", QStringLiteral("..."), QStringLiteral("Selecionar vários tribunais"));
    f.linha(QStringLiteral("Tribunal / Local:"), cbxDistTribunal, {limpaTrib, multiTrib, listaTrib});
    listaTrib->hide(); // behind the picker button
    ui::conecta(listaTrib, &QToolButton::clicked, this, [this] {
        fp::listaAntiga(this, QStringLiteral("rirod_tribunais"), QStringLiteral("codigo"), QStringLiteral("descricao"),
                        m_tribunais, cbxDistTribunal);
    });
    // Clears the entry, the greyed look and the stored courts together; courts left in m_tribunais
    // would still be passed on by preenche.
    ui::conecta(limpaTrib, &QToolButton::clicked, this, [this] {
        cbxDistTribunal->limpa();
        fp::reabilita(cbxDistTribunal);
        m_tribunais.clear();
    });
    ui::conecta(multiTrib, &QToolButton::clicked, this, [this] { multiTribunais(); });
    cbxDistVara = fp::lista(p, "cbxDistVara", dados::listaVaras());
    edtDistNumVara = fp::caixa(p, "edtDistNumVara");
    edtDistNumVara->setMaximumWidth(60);
    edtDistNumVara->installEventFilter(
        new fp::FiltroTeclas(edtDistNumVara, [](QChar ch) { return ch.isDigit(); }, QStringLiteral("Caractere inválido!")));
    cbxDistTipoVara = fp::lista(p, "cbxDistTipoVara", dados::listaTiposVara());
    auto* limpaVara = fp::botao(p, "btnLimpaDistVara", QStringLiteral("X"), QStringLiteral("Limpar UF"));
    ui::conecta(limpaVara, &QToolButton::clicked, this, [this] {
        cbxDistVara->limpa();
        cbxDistTipoVara->limpa();
        edtDistNumVara->clear();
    });
    // Tells whether the division is entered as number plus type or picked from one list. It starts
    // as false and the exception is swallowed, so a failed read leaves the page usable with the
    // single list.
    bool separada = false;
    try {
        separada = core::database().scalar(dados::varaSeparada()).toInt() != 0;
    } catch (const std::exception&) {
    }
    // Either the one list or the number and type pair is shown, never both. preenche looks at this
    // same hidden state to decide which values count.
    cbxDistVara->setVisible(!separada);
    edtDistNumVara->setVisible(separada);
    cbxDistTipoVara->setVisible(separada);
    f.linha(QStringLiteral("Vara:"), cbxDistVara, {edtDistNumVara, cbxDistTipoVara, limpaVara});
    cbxDistUF = new QComboBox(p);
    cbxDistUF->setObjectName(QStringLiteral("cbxDistUF"));
    fp::marca(cbxDistUF, fp::kTagCriterio);
    cbxDistUF->addItems({"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PR",
                         "PB", "PA", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SE", "SP", "TO"});
    // Adding items to an empty combo selects the first, so without this line the page would start
    // out filtered by "AC".
    cbxDistUF->setCurrentIndex(-1);
    auto* btnLimpaUF = fp::botao(p, "btnLimpaDistUF", QStringLiteral("X"), QStringLiteral("Limpar UF"));
    auto* btnMultiUF = fp::botao(p, "btnMultiUF", QStringLiteral("..."), QStringLiteral("Procura UF"));
    f.linha(QStringLiteral("UF:"), cbxDistUF, {btnLimpaUF, btnMultiUF});
    // Qt emits activated only for a choice by the user. The setCurrentIndex(-1) in limpaUF
    // therefore doesn't run ufEscolhida.
    ui::conecta(cbxDistUF, &QComboBox::activated, this, [this](int) { ufEscolhida(); });
    ui::conecta(btnLimpaUF, &QToolButton::clicked, this, [this] { limpaUF(); });
    ui::conecta(btnMultiUF, &QToolButton::clicked, this, [this] { multiUF(); });
    cbxDistComarca = fp::lista(p, "cbxDistComarca", dados::listaComarcas());
    auto* limpaCom = fp::botao(p, "btnLimpaDistComarca", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiCom = fp::botao(p, "btnMultiComarca", QStringLiteral("..."), QStringLiteral("Procura comarcas"));
    f.linha(QStringLiteral("Comarca:"), cbxDistComarca, {limpaCom, multiCom});
    ui::conecta(limpaCom, &QToolButton::clicked, this, [this] {
        cbxDistComarca->limpa();
        fp::reabilita(cbxDistComarca);
        m_comarcas.clear();
    });
    ui::conecta(multiCom, &QToolButton::clicked, this, [this] { multiComarcas(); });
    edtDistNumero = fp::caixa(p, "edtDistNumero");
    f.linha(QStringLiteral("Número do processo:"), edtDistNumero);
    edtDistProtocolo = fp::caixa(p, "edtDistProtocolo");
    f.linha(QStringLiteral("Número do protocolo:"), edtDistProtocolo);
    edtDistEntrada = fp::caixaData(p, "edtDistEntrada");
    f.linha(QStringLiteral("Data de entrada:"), edtDistEntrada);
    edtDistSaida = fp::caixaData(p, "edtDistSaida");
    f.linha(QStringLiteral("Data de saída:"), edtDistSaida);
    chkDistAtual = fp::caixaMarca(p, QStringLiteral("Filtros referentes à distribuição atual"), "chkDistAtual");
    f.sozinho(chkDistAtual);
    f.fim();
    filtrosVaras();
}

QList<ListaPesquisa*> PainelDistribuicoes::listasAjustadas() const { return {cbxDistVara, cbxDistTipoVara}; }

// Stores functions rather than results. They read the parameter, contextoVaras and setor on each
// run, so the page may set those two after construction and later changes are picked up too.
void PainelDistribuicoes::filtrosVaras()
{
    // Division types and divisions: with courts linked to division types,
    // the active types linked to the court of the folder's current lawsuit
    // or to no court (and the divisions of those types); otherwise the
    // active ones, the divisions within the limits of the folder's court.
    const auto tiposDoTribunal = [this]() -> QString {
        // An empty result stands for "not linked to a court": the parameter is off, the page gave
        // no context, or the lawsuit has no court. The division rule then goes on to the limits of
        // the folder's court.
        if (!core::datamGer().LeParametroLogico(QStringLiteral("VinculoTribunais")) || !contextoVaras) return {};
        return contextoVaras().tribunalDistribuicao.trimmed();
    };
    cbxDistTipoVara->regra = [tiposDoTribunal]() { return fp::valoresDe(dados::tiposVaraAtivos(tiposDoTribunal())); };
    cbxDistVara->regra = [this, tiposDoTribunal]() -> std::optional<QStringList> {
        const QString tribunal = tiposDoTribunal();
        if (!tribunal.isEmpty()) return fp::valoresDe(dados::varasDoTribunal(tribunal));
        const QString daPasta = contextoVaras ? contextoVaras().tribunalPasta.trimmed() : QString();
        // The limits keep their default value when the folder has no court, or when the read fails
        // or returns nothing. Otherwise the first value read is turned into the filter.
        FiltroLimiteVaras limites;
        if (!daPasta.isEmpty()) {
            const std::optional<QStringList> limite = fp::valoresDe(dados::limiteTribunal(daPasta));
            if (limite && !limite->isEmpty()) limites = MontaFiltroLimiteVaras(limite->first());
        }
        try {
            QStringList out;
            db::Query q = core::database().select(dados::varasAtivasComTipo());
            while (q.next())
                if (limites.passa(q.value(1).toString(), q.value(2))) out << q.value(0).toString();
            return out;
        } catch (const std::exception&) {
            // No value and an empty list differ: filtraComarcas uses no value for "unfiltered" and
            // an empty list for "offer nothing". A failed read here therefore gives no restriction
            // instead of an empty division list.
            return std::nullopt;
        }
    };

    // "Tribunal / Local:": with courts linked to sectors and states, the
    // courts of the typed cost sector and of the chosen state (or linked to
    // none); always within the court profile rule.
    cbxDistTribunal->regra = [this]() -> std::optional<QStringList> {
        const std::optional<QStringList> perfil = fp::regraPerfil("tribunal");
        if (!core::datamGer().LeParametroLogico(QStringLiteral("VinculoTribunais"))) return perfil;
        const QString codigoSetor = setor ? setor().trimmed() : QString();
        // The state counts only while the combo is enabled and has a choice; otherwise it is
        // passed as empty. If the sector is empty as well, the profile rule alone applies.
        const QString uf = cbxDistUF->isEnabled() && cbxDistUF->currentIndex() >= 0 ? cbxDistUF->currentText() : QString();
        if (codigoSetor.isEmpty() && uf.isEmpty()) return perfil;
        return fp::ambos(fp::valoresDe(dados::tribunaisDoSetorUF(codigoSetor, uf)), perfil);
    };
    // A court chosen while several are chosen takes the first place.
    ui::conecta(cbxDistTribunal, &QComboBox::activated, this, [this](int) {
        // With {"2","8"} stored, choosing "5" gives {"5","8"}. An entry without a code changes
        // nothing, and with no multi-selection the choice travels only through distTribunal.
        if (!m_tribunais.isEmpty() && !cbxDistTribunal->codigo().isEmpty()) m_tribunais[0] = cbxDistTribunal->codigo();
    });
}

// The picker takes and returns comma-joined text while the member is a list: "2,8" becomes
// {"2","8"}. No result leaves the selection untouched.
void PainelDistribuicoes::multiTribunais()
{
    const auto r = fp::escolhe(QStringLiteral("IniciaTribunais"), m_tribunais.join(QLatin1Char(',')));
    if (!r) return;
    m_tribunais = r->split(QLatin1Char(','));
    fp::marcaSelecao(cbxDistTribunal, *r);
}

// A result with codes greys the combo and makes all those states the district filter, so SP and RJ
// together offer the districts of both. A result without codes gives the combo back to the user.
void PainelDistribuicoes::multiUF()
{
    const auto r = fp::escolhe(QStringLiteral("IniciaUF"), m_ufs);
    if (!r) return;
    m_ufs = *r;
    const QStringList ufs = codigosDaLista(m_ufs);
    if (ufs.isEmpty()) {
        fp::reabilita(cbxDistUF);
        return;
    }
    m_filtroUFComarca = ufs.join(QLatin1Char(','));
    fp::bloqueia(cbxDistUF, fp::kPrata);
    filtraComarcas();
}

// The districts picked before may lie outside the new state, so they are dropped before the
// district rule is renewed.
void PainelDistribuicoes::ufEscolhida()
{
    m_filtroUFComarca = cbxDistUF->currentText();
    m_comarcas.clear();
    filtraComarcas();
}

void PainelDistribuicoes::limpaUF()
{
    cbxDistUF->setCurrentIndex(-1);
    fp::reabilita(cbxDistUF);
    m_ufs.clear();
    // The district lists unfiltered; the last state filter is still handed
    // to the district picker until a new state is chosen.
    const QString filtro = m_filtroUFComarca;
    m_filtroUFComarca.clear();
    filtraComarcas();
    // Restoring the text doesn't bring the filter back to the lists: filtraComarcas has already
    // stored a rule with its own copy of the empty state list. Only multiComarcas reads the member
    // directly.
    m_filtroUFComarca = filtro;
    cbxDistComarca->limpa();
    fp::reabilita(cbxDistComarca);
    m_comarcas.clear();
}

// Must be called after every change of m_filtroUFComarca that the lists should follow. The rule
// captures the parsed states by value, so a later change of the member has no effect on it. No
// states means no restriction.
void PainelDistribuicoes::filtraComarcas()
{
    const QStringList ufs = codigosDaLista(m_filtroUFComarca);
    auto filtro = [ufs]() -> std::optional<QStringList> {
        if (ufs.isEmpty()) return std::nullopt;
        // A failed read offers no district.
        return fp::valoresDe(dados::cidadesDasUFs(ufs)).value_or(QStringList());
    };
    cbxDistComarca->regra = filtro;
    // The other list is optional and stays null until defineComarcaProcessos is called. It gets a
    // rule only from here, so one registered later is unfiltered by this page until the next call.
    if (m_comarcaProcessos) m_comarcaProcessos->regra = filtro;
}

// The state filter goes to the picker as its last argument, which keeps the districts offered
// within those states. The list is greyed only when the result holds at least one code.
void PainelDistribuicoes::multiComarcas()
{
    const auto r = fp::escolhe(QStringLiteral("IniciaCapitais"), m_comarcas, std::nullopt, m_filtroUFComarca);
    if (!r) return;
    m_comarcas = *r;
    if (!codigosDaLista(m_comarcas).isEmpty()) fp::bloqueia(cbxDistComarca, fp::kPrata);
}

// Gives back the three controls a picker can grey and empties their codes in the same step, so
// that what is shown and what preenche passes on stay in agreement.
void PainelDistribuicoes::limpaSelecoes()
{
    for (QWidget* w : {static_cast<QWidget*>(cbxDistTribunal), static_cast<QWidget*>(cbxDistUF),
                       static_cast<QWidget*>(cbxDistComarca)})
        fp::reabilita(w);
    m_tribunais.clear();
    m_ufs.clear();
    m_comarcas.clear();
}

void PainelDistribuicoes::preenche(CriteriosPesquisa& c) const
{
    c.distTribunal = cbxDistTribunal->codigo();
    // The controls of the form not in use are passed as empty, so a leftover value there can't
    // narrow the search. isHidden is the right test, because it reports only an explicit hide;
    // isVisible would also be false whenever the page itself isn't on screen.
    c.distVara = cbxDistVara->isHidden() ? QString() : cbxDistVara->codigo();
    c.distTipoVara = cbxDistTipoVara->isHidden() ? QString() : cbxDistTipoVara->codigo();
    c.distNumeroVara = edtDistNumVara->isHidden() ? QString() : edtDistNumVara->text();
    c.distUF = cbxDistUF->currentIndex() < 0 ? QString() : cbxDistUF->currentText();
    c.distComarca = cbxDistComarca->codigo();
    c.distNumeroProcesso = edtDistNumero->text();
    c.distNumeroProtocolo = edtDistProtocolo->text();
    c.distDataEntrada = edtDistEntrada->text();
    c.distDataSaida = edtDistSaida->text();
    c.distAtual = chkDistAtual->isChecked();
    // Handed over beside the single values above, with no choice made between them here. Courts go
    // as a list, states and districts as the text the picker returned.
    c.tribunaisSelecionados = m_tribunais;
    c.ufsSelecionadas = m_ufs;
    c.comarcasSelecionadas = m_comarcas;
}

} // namespace lavrix::folders
