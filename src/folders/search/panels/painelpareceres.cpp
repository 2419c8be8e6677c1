/*
 * Builds the form for legal opinions: lists with clear and multiple-choice buttons, boxes for
 * article, paragraph, item and subitem, and a five-level theme picker. Multiple choices of
 * legislation, spheres, keywords and themes are stored in members of the panel, while those of the
 * project type are requested and cleared through signals. Themes form a chain in which the choice
 * at one level conditions what the next one offers, handled by multiTema and limpaTema. preenche
 * gives the single choices and the stored selections side by side and does not decide between
 * them.
 */
#include "folders/search/panels/painelpareceres.h"

#include "core/session.h"
#include "folders/data/temasparecer.h"
#include "folders/search/panels/formulariopesquisa.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/seletores.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace lavrix::folders {

PainelPareceres::PainelPareceres(QWidget* parent) : QWidget(parent)
{
    QWidget* p = this;
    setObjectName(QStringLiteral("tsPareceres"));
    fp::Formulario f(p);
    cbxLegislacao = fp::lista(p, "cbxLegislacao", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Legislacao ORDER BY Descricao"));
    auto* limpaLeg = fp::botao(p, "btnLimpaLegislacao", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiLeg = fp::botao(p, "btnLegislacoes", QStringLiteral("..."), QStringLiteral("Selecionar várias Legislações"));
    f.linha(QStringLiteral("Legislação"), cbxLegislacao, {limpaLeg, multiLeg});
    // The single choice and the stored multiple choice are dropped together. Otherwise preenche
    // would still pass on legislation that the user has just cleared.
    ui::conecta(limpaLeg, &QToolButton::clicked, this, [this] {
        cbxLegislacao->limpa();
        fp::reabilita(cbxLegislacao);
        m_legislacoes.clear();
    });
    ui::conecta(multiLeg, &QToolButton::clicked, this, [this] {
        fp::multiSelecao(this, QStringLiteral("rirod_Legislacao"), QStringLiteral("Codigo"), QStringLiteral("Descricao"), m_legislacoes,
                     {}, cbxLegislacao);
    });
    edtParecerNumero = fp::caixa(p, "edtParecerNumero");
    f.linha(QStringLiteral("Número"), edtParecerNumero);
    // The single list yields the sphere's description, whereas the multiple choice below works
    // with the E_Id column. The two criteria therefore hold different kinds of value and cannot be
    // compared directly.
    cbxEsferaParecer = fp::lista(p, "cbxEsferaParecer", QStringLiteral("SELECT Descricao, Descricao FROM Rirod_Esfera ORDER BY Descricao"));
    auto* limpaEsf = fp::botao(p, "btnLimpaEsferaParecer", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiEsf = fp::botao(p, "btnEsferas", QStringLiteral("..."), QStringLiteral("Selecionar várias Esferas"));
    f.linha(QStringLiteral("Esferas"), cbxEsferaParecer, {limpaEsf, multiEsf});
    ui::conecta(limpaEsf, &QToolButton::clicked, this, [this] {
        cbxEsferaParecer->limpa();
        fp::reabilita(cbxEsferaParecer);
        m_esferas.clear();
    });
    ui::conecta(multiEsf, &QToolButton::clicked, this, [this] {
        fp::multiSelecao(this, QStringLiteral("Rirod_Esfera"), QStringLiteral("E_Id"), QStringLiteral("Descricao"), m_esferas, {},
                     cbxEsferaParecer);
    });
    cbxTipoPareceres = fp::lista(p, "cbxTipoPareceres",
                             QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoP WHERE RestringePasta = 1 ORDER BY Descricao"),
                             "tipo_projeto");
    auto* limpaTipo = fp::botao(p, "btnLimpaTipoPareceres", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiTipo = fp::botao(p, "btnMultiTipoPareceres", QStringLiteral("..."), QStringLiteral("Procura tipo"));
    f.linha(QStringLiteral("Tipo do projeto / processo"), cbxTipoPareceres, {limpaTipo, multiTipo});
    // No selection of types is stored in this panel, so after clearing its own list it tells the
    // outside through tiposLimpos to empty the one kept there.
    ui::conecta(limpaTipo, &QToolButton::clicked, this, [this] {
        cbxTipoPareceres->limpa();
        fp::reabilita(cbxTipoPareceres);
        emit tiposLimpos();
    });
    ui::conecta(multiTipo, &QToolButton::clicked, this, [this] { emit pedeTipos(); });
    // Wraps captioned boxes in a titled group and adds it as a row. The boxes may be created
    // beforehand under the panel: adding them to the group's layout gives them the group as
    // parent. The stretch at the end keeps them to the left.
    auto numeros = [&](const QString& titulo, QList<std::pair<QString, QLineEdit*>> caixas) {
        auto* g = new QGroupBox(titulo, p);
        auto* h = new QHBoxLayout(g);
        for (auto& [legenda, e] : caixas) {
            h->addWidget(new QLabel(legenda, g));
            h->addWidget(e);
        }
        h->addStretch(1);
        f.sozinho(g);
    };
    // Nine digits at most, so the largest entry is 999999999, which fits a signed 32-bit integer.
    // The star in the pattern lets the box stay blank. The validator is a child of the box and is
    // destroyed with it.
    auto numero = [&](const char* nome) {
        QLineEdit* e = fp::caixa(p, nome, fp::kTagNumeros);
        e->setMaxLength(9);
        e->setToolTip(QStringLiteral("Insira somente números"));
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        e->setMaximumWidth(90);
        return e;
    };
    // Letters only, accented ones included, up to the given length. The width follows the length:
    // the boxes for one or two letters get 40 pixels, the 15-letter one of the item gets 160.
    auto letra = [&](const char* nome, int tamanho) {
        QLineEdit* e = fp::caixa(p, nome, fp::kTagLetras);
        e->setMaxLength(tamanho);
        e->setToolTip(QStringLiteral("Insira somente letras"));
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-zÀ-ÿ]*")), e));
        e->setMaximumWidth(tamanho > 2 ? 160 : 40);
        return e;
    };
    edtArtNumero = numero("edtArtNumero");
    edtArtLetra = letra("edtArtLetra", 1);
    // Made without the digit or letter validator, since it has to take mixed text: "12A" is
    // accepted here but would be refused by either of the two boxes beside it.
    edtArtNumeroLetra = fp::caixa(p, "edtArtNumeroLetra");
    edtArtNumeroLetra->setMaxLength(9);
    edtArtNumeroLetra->setMaximumWidth(90);
    numeros(QStringLiteral("ART (Artigo) "), {{QStringLiteral("Número"), edtArtNumero},
                                              {QStringLiteral("Letra"), edtArtLetra},
                                              {QStringLiteral("Número e letra"), edtArtNumeroLetra}});
    edtParNumero = numero("edtParNumero");
    edtParLetra = letra("edtParLetra", 1);
    numeros(QStringLiteral("PAR (Parágrafo) "), {{QStringLiteral("Número"), edtParNumero}, {QStringLiteral("Letra"), edtParLetra}});
    edtIncNumero = numero("edtIncNumero");
    edtIncLetra = letra("edtIncLetra", 15);
    numeros(QStringLiteral("INC (Inciso) "), {{QStringLiteral("Número"), edtIncNumero}, {QStringLiteral("Letra"), edtIncLetra}});
    edtAlineaLetra = letra("edtAlineaLetra", 2);
    edtAlineaNumero = numero("edtAlineaNumero");
    numeros(QStringLiteral("ALÍNEA"), {{QStringLiteral("Letra"), edtAlineaLetra}, {QStringLiteral("Número"), edtAlineaNumero}});
    cbxPalavraChave = fp::lista(p, "cbxPalavraChave", QStringLiteral("SELECT Descricao, Descricao FROM Rirod_PalavraChave ORDER BY Descricao"));
    // Setting an invalid QVariant removes a dynamic property in Qt, so this list ends up with no
    // tag at all, whatever fp::lista may have given it.
    cbxPalavraChave->setProperty("tag", QVariant());
    auto* limpaPal = fp::botao(p, "btnLimpaPalavraChave", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiPal = fp::botao(p, "btnPalavrasChave", QStringLiteral("..."), QStringLiteral("Selecionar várias Palavras Chaves"));
    f.linha(QStringLiteral("Palavra Chave"), cbxPalavraChave, {limpaPal, multiPal});
    ui::conecta(limpaPal, &QToolButton::clicked, this, [this] { cbxPalavraChave->limpa(); });
    ui::conecta(multiPal, &QToolButton::clicked, this, [this] {
        // Descricao serves as both key and caption, so the selection consists of the words
        // themselves, the same kind of value the single list yields.
        fp::multiSelecao(this, QStringLiteral("rirod_PalavraChave"), QStringLiteral("Descricao"), QStringLiteral("Descricao"),
                     m_palavrasChave, {}, nullptr);
    });
    auto* temas = new QGroupBox(QStringLiteral("Temas"), p);
    auto* gt = new QGridLayout(temas);
    const QString niveis[] = {QStringLiteral("Ramo"), QStringLiteral("Grupo"), QStringLiteral("Objeto"), QStringLiteral("Tese"),
                              QStringLiteral("Tese Específica")};
    // The index runs from 0 to 4, while object names and the level passed to the handlers run from
    // 1 to 5: index 2 is "Objeto", list lstTema3, level 3.
    for (int i = 0; i < 5; ++i) {
        lstTemas[i] = new QListWidget(temas);
        lstTemas[i]->setObjectName(QStringLiteral("lstTema%1").arg(i + 1));
        // Keeps the list about one text line high, so five levels fit under each other; with a
        // font height of 16 the limit is 26 pixels.
        lstTemas[i]->setMaximumHeight(lstTemas[i]->fontMetrics().height() + 10);
        fp::marca(lstTemas[i], fp::kTagCriterio);
        // The byte array behind constData lives only until the end of this statement, so the
        // pointer is good for the call and must not be stored.
        auto* limpaNivel = fp::botao(temas, QStringLiteral("btnLimpaTema%1").arg(i + 1).toLatin1().constData(), QStringLiteral("X"),
                                 QStringLiteral("Limpar"));
        auto* multiNivel = fp::botao(temas, QStringLiteral("btnTema%1").arg(i + 1).toLatin1().constData(), QStringLiteral("..."),
                                 niveis[i]);
        gt->addWidget(new QLabel(niveis[i], temas), i, 0);
        gt->addWidget(lstTemas[i], i, 1);
        gt->addWidget(limpaNivel, i, 2);
        gt->addWidget(multiNivel, i, 3);
        // i is captured by value because the loop variable is gone when the button is clicked.
        ui::conecta(limpaNivel, &QToolButton::clicked, this, [this, i] { limpaTema(i + 1); });
        ui::conecta(multiNivel, &QToolButton::clicked, this, [this, i] { multiTema(i + 1); });
    }
    f.sozinho(temas);
    f.fim();
}

// Opens the picker for one level, from 1 to 5, and shows the chosen names in its list. Level 3
// edits m_temas[2] and is conditioned by the choices of level 2 in m_temas[1].
void PainelPareceres::multiTema(int nivel)
{
    QStringList& lista = m_temas[nivel - 1];
    // Level 1 has nothing above it and passes an empty list; the test on nivel also keeps the
    // index nivel - 2 from becoming -1. When the picker returns false, the names shown stay as
    // they were.
    if (!ui_common::abreMultiSelecao(this, QStringLiteral("Rirod_ParecerTemas"), QStringLiteral("PT_Id"),
                                     QStringLiteral("Nome"),
                                     dados::condicaoTemasDoNivel(nivel, nivel > 1 ? fp::naoVaziosDe(m_temas[nivel - 2]) : QStringList()),
                                     lista))
        return;
    // The stored values are ids, so the names are looked up for display. Clearing first avoids
    // repeating the entries of an earlier choice.
    lstTemas[nivel - 1]->clear();
    lstTemas[nivel - 1]->addItems(dados::nomesTemas(core::database(), fp::naoVaziosDe(lista)));
}

void PainelPareceres::limpaTema(int nivel)
{
    // Clears the given level and those below it, because their choices were made under it.
    // limpaTema(3) empties indexes 2, 3 and 4 and keeps "Ramo" and "Grupo".
    for (int i = nivel - 1; i < 5; ++i) {
        m_temas[i].clear();
        lstTemas[i]->clear();
    }
}

void PainelPareceres::limpaSelecoes()
{
    // Iterates by reference; by value, only copies would be cleared and the selections would
    // remain.
    for (QStringList& t : m_temas) t.clear();
    m_legislacoes.clear();
    m_esferas.clear();
}

void PainelPareceres::preenche(CriteriosPesquisa& c) const
{
    c.tipoProcessoPareceres = cbxTipoPareceres->codigo();
    c.legislacao = cbxLegislacao->codigo();
    c.parecerNumero = edtParecerNumero->text();
    c.esferaParecer = cbxEsferaParecer->codigo();
    c.artNumero = edtArtNumero->text();
    c.artLetra = edtArtLetra->text();
    c.artNumeroLetra = edtArtNumeroLetra->text();
    c.parNumero = edtParNumero->text();
    c.parLetra = edtParLetra->text();
    c.incNumero = edtIncNumero->text();
    c.incLetra = edtIncLetra->text();
    c.alineaNumero = edtAlineaNumero->text();
    c.alineaLetra = edtAlineaLetra->text();
    c.palavraChave = cbxPalavraChave->codigo();
    c.legislacoesSelecionadas = m_legislacoes;
    c.palavrasChaveSelecionadas = m_palavrasChave;
    c.esferasSelecionadas = m_esferas;
    // The positions are those of niveis in the constructor, from "Ramo" at 0 to "Tese Específica"
    // at 4. Reordering the levels there means changing these five lines too, or the ids would land
    // in the wrong criterion.
    c.ramosSelecionados = m_temas[0];
    c.gruposSelecionados = m_temas[1];
    c.objetosTemaSelecionados = m_temas[2];
    c.tesesSelecionadas = m_temas[3];
    c.tesesEspecificasSelecionadas = m_temas[4];
}

} // namespace lavrix::folders
