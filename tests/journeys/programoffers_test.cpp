// The table of what the program offers (core/services/programoffers.h)
// against the program as apps/lavrix assembles it and against its own
// source: every service the code asks for and every screen it opens has a
// row; a row marked installed is installed, a row marked for later is not;
// the README's list of menu commands without a screen is the table's.
#include "jornada.h"

#include "core/installcheck.h"
#include "core/services/programoffers.h"
#include "shell/menu/commandtable.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/registeredscreens.h"

#include <QDirIterator>
#include <QAction>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace lavrix::test {
namespace {

// Three sources are compared here: a text scan of the C++ sources, the lists of services and
// screens that the running program reports, and the README. The scan strips comments, finds
// service requests and screen openings by regular expression, and adds the screens named in the
// menu table. The tests look up each result with findOffer, or build menu paths from the command
// table and match them with paths read from README lists. Scan and README paths start from this
// root, so the tests need the source tree at hand when they run.
const QString raiz = QStringLiteral(LAVRIX_SOURCE_DIR "/");

// The text without its comments (string and character literals kept).
QString semComentarios(const QString& t)
{
    QString out;
    out.reserve(t.size());
    const qsizetype n = t.size();
    // The loop header does not advance `i`; each branch has to move it forward or the scan would
    // never end.
    for (qsizetype i = 0; i < n;) {
        const QChar c = t[i];
        if (c == QLatin1Char('/') && i + 1 < n && t[i + 1] == QLatin1Char('/')) {
            // Stops on the newline itself, which the next pass copies, so the code before the
            // comment does not run into the following line.
            i = t.indexOf(QLatin1Char('\n'), i);
            if (i < 0) i = n;
        } else if (c == QLatin1Char('/') && i + 1 < n && t[i + 1] == QLatin1Char('*')) {
            const qsizetype fim = t.indexOf(QLatin1String("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Literals are copied whole, so the slashes in a string such as "a//b" do not start a
            // comment. A backslash skips two characters, which keeps an escaped quote from ending
            // the literal.
            qsizetype j = i + 1;
            while (j < n && t[j] != c) j += t[j] == QLatin1Char('\\') ? 2 : 1;
            out += t.mid(i, j + 1 - i);
            i = j + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// The functions that open a screen by a class name given in their
// arguments: the registry's own and the subsystems' wrappers around it.
const QStringList abridores = {
    "createScreen", "createScreenWith", "AbreTelaFilha", "telaDoMenu", "abreTelaDoMenu",
    "criaEPede",    "telaLancamento",   "abreTelaDoItem", "abreDialogoTabela", "AbreLitis",
    "abreTelaDistribuicao",
};
// Files that open a screen by a name held in a variable: either a wrapper
// above (its callers' names are read) or a file whose screen names are all
// read from its literals.
const QStringList nomeEmVariavel = {
    "src/ui_common/screenregistry.h", "src/ui_common/screenregistry.cpp", "src/agenda/screens/aberturadono.cpp",
    "src/folders_quick/simplified/tfrmpastasimplificada.cpp", "src/folders/parties/paineloutraparte.cpp",
    "src/folders/parties/paineloutraparte.h", "src/folders/movements/lancamentosmovimento.cpp",
    "src/folders/screen/lancamentospasta.h", "src/folders/screen/lancamentospasta.cpp",
    "src/folders/screen/tform_pastas.h", "src/folders/screen/tform_pastas.cpp", "src/folders/screen/tform_pastas_comandos.cpp",
    "src/registries/screens/abadetalhecliente.h", "src/registries/screens/abadetalhecliente.cpp",
    "src/payables/screens/painelvinculosbaixa.cpp", "src/folders/lawsuits/acoesvigiloprocesso.h",
    "src/folders/lawsuits/acoesvigiloprocesso.cpp", "src/payables/screens/telaitemmenu.h",
    "src/payables/screens/painelfaturamentocpr.cpp",
};
// In these files every quoted identifier that starts with T counts as a screen, wherever it
// stands, and the calls to the opening functions are not examined.
const QStringList nomesDoArquivo = {
    "src/folders/tabs/abacontato.cpp", "src/billing/screens/proximopassocentral.cpp", "src/ui_common/telarelquillon.cpp",
};

// The result of one scan. The maps are keyed by name, so a service or screen used in many places
// is checked once; the file stored with it serves only the failure messages.
struct Pedidos {
    QMap<QString, QString> servicos; // name as written → the first file asking
    QMap<QString, QString> telas;    // screen class → the first file opening it
    QStringList ilegiveis;           // openings whose screen the scan cannot read
};

// What the code of the program (src/ and apps/) asks for.
Pedidos varreFontes()
{
    // Captures the type as written, qualifier included: `service<core::X>()` yields `core::X`, and
    // that spelling is what findOffer is given.
    static const QRegularExpression servico(QStringLiteral(R"re(\b(?:service|requireService)\s*<\s*([A-Za-z_][\w:]*)\s*>\s*\()re"));
    // The match ends just after the opening parenthesis, where the reading of the arguments
    // begins. Template arguments are allowed between name and parenthesis, but not nested ones.
    static const QRegularExpression abertura(QStringLiteral(R"re(\b(%1)\s*(?:<[^<>;()]*>)?\s*\()re").arg(abridores.join(u'|')));
    // The whole literal must be an identifier starting with a capital T; a text with spaces or
    // accents does not match.
    static const QRegularExpression literalTela(QStringLiteral(R"re("(T[A-Za-z0-9_]+)")re"));
    Pedidos p;
    for (const char* pasta : {"src", "apps"}) {
        QDirIterator it(raiz + QLatin1String(pasta), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            // Cutting the root off gives the form in which the file lists above are written, such
            // as `src/ui_common/screenregistry.h`. A file that is moved or renamed must be changed
            // there too.
            const QString rel = caminho.mid(raiz.size());
            QFile f(caminho);
            if (!f.open(QIODevice::ReadOnly)) {
                // An unreadable file fails the test but does not end the scan, so the remaining
                // files are still reported on.
                ADD_FAILURE() << rel.toStdString() << " cannot be read";
                continue;
            }
            const QString t = semComentarios(QString::fromUtf8(f.readAll()));
            // The service registry's own header is left out of the search for service requests
            // only; its screen openings are still read.
            if (rel != QLatin1String("src/core/serviceregistry.h"))
                for (const auto& m : servico.globalMatch(t)) p.servicos.insert(m.captured(1), rel);
            if (nomesDoArquivo.contains(rel)) {
                for (const auto& m : literalTela.globalMatch(t)) p.telas.insert(m.captured(1), rel);
                continue;
            }
            for (const auto& m : abertura.globalMatch(t)) {
                // The arguments, to the closing parenthesis.
                qsizetype j = m.capturedEnd();
                // Counts parentheses from level 1, the one already matched. For `f(a), "TX")` the
                // level goes 2, 1, then 0, and the loop ends with `j` just past the last
                // parenthesis. String literals are skipped, so a parenthesis inside one does not
                // change the level.
                for (int nivel = 1; j < t.size() && nivel > 0; ++j) {
                    if (t[j] == QLatin1Char('"')) {
                        for (++j; j < t.size() && t[j] != QLatin1Char('"');) j += t[j] == QLatin1Char('\\') ? 2 : 1;
                    } else if (t[j] == QLatin1Char('(')) {
                        ++nivel;
                    } else if (t[j] == QLatin1Char(')')) {
                        --nivel;
                    }
                }
                const QString args = t.mid(m.capturedEnd(), j - m.capturedEnd());
                bool achou = false;
                // Every matching literal among the arguments is taken, so a call that chooses
                // between two screens by a condition records both.
                for (const auto& l : literalTela.globalMatch(args)) {
                    p.telas.insert(l.captured(1), rel);
                    achou = true;
                }
                // Declarations and definitions of the opening functions match the pattern as well,
                // and carry no literal. This is why the files that hold wrappers must be in
                // nomeEmVariavel; any other opening without a readable name is reported.
                if (!achou && !nomeEmVariavel.contains(rel))
                    p.ilegiveis << rel + QStringLiteral(": ") + m.captured(1) + QStringLiteral("(") + args.simplified();
            }
        }
    }
    // The menu table holds screen names as data, not as arguments of an opening call, so they are
    // added separately. An empty `screen` means the command has none.
    for (const shell::MenuCommand& c : shell::menuCommands())
        if (*c.screen) p.telas.insert(QString::fromLatin1(c.screen), QStringLiteral("src/shell/menu/commandtable.cpp"));
    return p;
}

// Turns "&Arquivos" into "Arquivos", the spelling the README uses. Every ampersand is removed, and
// runs of blanks become one.
QString semAtalho(const char* caption) { return QString::fromUtf8(caption).remove(QLatin1Char('&')).simplified(); }

// "Arquivos › 3 Advogados › 2 Grupos de Advogados": the command's menu path.
QString caminhoMenu(const shell::MenuCommand& c)
{
    // Built from the command outwards: its own caption first, then each ancestor's put in front,
    // until a command with an empty `parent` is reached. The parent links must not form a circle,
    // or the walk would not end.
    QStringList partes{semAtalho(c.caption)};
    for (const shell::MenuCommand* p = shell::findCommand(QString::fromLatin1(c.parent)); p;
         p = *p->parent ? shell::findCommand(QString::fromLatin1(p->parent)) : nullptr)
        partes.prepend(semAtalho(p->caption));
    return partes.join(QStringLiteral(" › "));
}

QString leReadme()
{
    QFile f(raiz + QStringLiteral("README.md"));
    // A failed opening is recorded and the test goes on with an empty text, in which the searches
    // that follow find nothing.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// The list of the README that follows the text `inicio`, to its blank line.
QString lista(const QString& readme, const QString& inicio)
{
    const qsizetype i = readme.indexOf(inicio);
    EXPECT_GE(i, 0) << inicio.toStdString();
    if (i < 0) return {};
    // Takes the first bullet anywhere after the given text, so a paragraph may stand between the
    // two. In "X:\n\n- a\n- b\n\nY" the match is at 3 and the blank line at 11, and the 7
    // characters from 4 on are "- a\n- b".
    const qsizetype primeiro = readme.indexOf(QStringLiteral("\n- "), i);
    if (primeiro < 0) return {};
    qsizetype fim = readme.indexOf(QStringLiteral("\n\n"), primeiro);
    if (fim < 0) fim = readme.size();
    return readme.mid(primeiro + 1, fim - primeiro - 1);
}

std::string ordenados(const QSet<QString>& s)
{
    // A QSet has no fixed order. Sorting makes equal sets give equal strings, and a failed
    // comparison prints both lists in a readable form.
    QStringList l(s.begin(), s.end());
    l.sort();
    return l.join(QStringLiteral(" | ")).toStdString();
}

// The bullets of a README list ("- …" lines, continued by indented ones).
QStringList itens(const QString& texto)
{
    QStringList out;
    for (const QString& linha : texto.split(QLatin1Char('\n'))) {
        // A continuation line needs two leading spaces and a bullet before it; other lines are
        // dropped. The extra blanks go in the loop below, so "- a" followed by "  b" becomes "a
        // b".
        if (linha.startsWith(QLatin1String("- "))) out << linha.mid(2);
        else if (!out.isEmpty() && linha.startsWith(QLatin1String("  "))) out.last() += QLatin1Char(' ') + linha;
    }
    for (QString& i : out) i = i.simplified();
    return out;
}

// Fixture for the tests that compare the offer table, the sources and the README with the program
// as it stands after login.
class ProgramOffers : public Journey {};

TEST_P(ProgramOffers, TheTableIsWhatTheAssembledProgramOffers)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    const QStringList instalados = core::installedServices();
    const QStringList registradas = ui_common::registeredScreens();
    const Pedidos pedidos = varreFontes();
    // The floors on both counts catch a scan that finds next to nothing, for instance after a
    // pattern stops matching; the loops over its results would then pass without checking much.
    EXPECT_GT(pedidos.servicos.size(), 30);
    EXPECT_GT(pedidos.telas.size(), 200);
    EXPECT_TRUE(pedidos.ilegiveis.isEmpty())
        << "screens opened by a name the scan cannot read (name the wrapper in the scan): "
        << pedidos.ilegiveis.join(QStringLiteral(" | ")).toStdString();

    // Rows seen so far, with a prefix for the kind, so a service and a screen may share a name
    // while two rows of one kind may not.
    QSet<QString> linhas;
    for (const core::OfferRow& r : core::programOffers()) {
        const QString nome = QString::fromLatin1(r.name);
        const bool servico = r.kind == core::Offer::Service;
        EXPECT_FALSE(linhas.contains((servico ? "s:" : "t:") + nome)) << r.name << " has two rows";
        linhas << (servico ? "s:" : "t:") + nome;
        const bool tem = servico ? instalados.contains(nome) : registradas.contains(nome);
        if (r.state == core::OfferState::Installed) {
            EXPECT_TRUE(tem) << r.name << " is marked installed, and the assembled program " << (servico ? "installs" : "registers")
                             << " none";
        } else {
            // Applies to every state other than Installed, so building a screen or service forces
            // its row to be updated. Only rows marked Later must also name the part that brings
            // them.
            EXPECT_FALSE(tem) << r.name << " is not marked installed, and the assembled program has it: mark it installed";
            if (r.state == core::OfferState::Later) EXPECT_STRNE(r.later, "") << r.name << " does not say who builds it";
        }
    }
    // The loop above went from the table to the program; the following ones go the other way, from
    // what is requested or installed to the table.
    for (auto it = pedidos.servicos.cbegin(); it != pedidos.servicos.cend(); ++it)
        EXPECT_TRUE(core::findOffer(core::Offer::Service, it.key()))
            << it.value().toStdString() << " asks for service " << it.key().toStdString() << ", which has no row in the table";
    for (const QString& s : instalados)
        EXPECT_TRUE(core::findOffer(core::Offer::Service, s)) << "the program installs " << s.toStdString() << ", which has no row";
    for (auto it = pedidos.telas.cbegin(); it != pedidos.telas.cend(); ++it)
        EXPECT_TRUE(core::findOffer(core::Offer::Screen, it.key()))
            << it.value().toStdString() << " opens screen " << it.key().toStdString() << ", which has no row in the table";
}

TEST_P(ProgramOffers, TheReadmeListsTheCommandsTheTableLeavesForLater)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // The menu paths of the commands whose screen comes later, as the menu of
    // the standard installation shows them (a command it hides is in no menu
    // the user sees).
    const auto visivel = [this](const shell::MenuCommand& c) {
        // A visible action under a hidden menu cannot be reached, so the command and all its
        // ancestors must have a visible action. A command without an action counts as hidden.
        for (const shell::MenuCommand* p = &c; p; p = *p->parent ? shell::findCommand(QString::fromLatin1(p->parent)) : nullptr) {
            const QAction* a = program.menu->action(p->name());
            if (!a || !a->isVisible()) return false;
        }
        return true;
    };
    QSet<QString> esperados;
    for (const shell::MenuCommand& c : shell::menuCommands()) {
        if (!*c.screen || !visivel(c)) continue;
        const core::OfferRow* r = core::findOffer(core::Offer::Screen, QString::fromLatin1(c.screen));
        // A screen with no row is passed over here; the previous test is the one that reports it.
        if (r && r->state == core::OfferState::Later) esperados << caminhoMenu(c).simplified();
    }
    const QString readme = leReadme();
    QSet<QString> listados;
    // A bullet reads `"Menu": "A" › "B"; "C"`. The first group is the menu, and the rest is split
    // at "; " into commands, giving "Menu › A › B" and "Menu › C". Only quoted parts are taken, so
    // separators and a final full stop do not matter.
    static const QRegularExpression cabeca(QStringLiteral(R"re(^"([^"]+)":\s*(.*)$)re"));
    static const QRegularExpression parte(QStringLiteral(R"re("([^"]*)")re"));
    for (const QString& item : itens(lista(readme, QStringLiteral("Os comandos de menu que ainda não têm tela")))) {
        const auto m = cabeca.match(item);
        ASSERT_TRUE(m.hasMatch()) << item.toStdString();
        for (const QString& comando : m.captured(2).split(QStringLiteral("; "))) {
            QStringList partes{m.captured(1)};
            for (const auto& p : parte.globalMatch(comando)) partes << p.captured(1).simplified();
            listados << partes.join(QStringLiteral(" › "));
        }
    }
    // Two one-way loops instead of one comparison of sets, so that each difference is named
    // together with the side it is missing from.
    for (const QString& e : esperados)
        EXPECT_TRUE(listados.contains(e)) << "the README does not list " << e.toStdString() << " among the commands without a screen";
    for (const QString& l : listados)
        EXPECT_TRUE(esperados.contains(l)) << "the README lists " << l.toStdString()
                                           << " among the commands without a screen, and the table has its screen installed"
                                              " or the standard menu does not show it";

    // "Ainda não construídos" names the parts the table leaves for later, and nothing else.
    QSet<QString> partes;
    // Several rows may name the same part; the set keeps it once, as the README list does.
    for (const core::OfferRow& r : core::programOffers())
        if (r.state == core::OfferState::Later) partes << QString::fromUtf8(r.later);
    QSet<QString> nomeadas;
    // Removes a single closing semicolon or full stop, so "Parte;" compares equal to "Parte".
    for (const QString& i : itens(lista(readme, QStringLiteral("Ainda não construídos")))) nomeadas << i.chopped(i.endsWith(u';') || i.endsWith(u'.') ? 1 : 0);
    EXPECT_EQ(ordenados(nomeadas), ordenados(partes));
}

// The first-access steps name menu commands the program has: each menu path
// of the section reaches a command, and one with a screen opens it.
TEST_P(ProgramOffers, TheFirstAccessStepsUseCommandsThatExist)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // Holds pointers to the entries of menuCommands(), which must therefore outlive this loop.
    // Should two commands have the same path, the later one replaces the earlier.
    QHash<QString, const shell::MenuCommand*> porCaminho;
    QSet<QString> menusDaBarra;
    for (const shell::MenuCommand& c : shell::menuCommands()) {
        porCaminho.insert(caminhoMenu(c), &c);
        if (!*c.parent) menusDaBarra << semAtalho(c.caption);
    }
    const QString readme = leReadme();
    const qsizetype inicio = readme.indexOf(QStringLiteral("## Primeiro acesso"));
    ASSERT_GE(inicio, 0);
    // The section is cut at the next "## " heading before simplified() runs, since that call
    // removes the newlines the search depends on. It also joins paths that were wrapped over two
    // lines.
    const QString secao = readme.mid(inicio, readme.indexOf(QStringLiteral("\n## "), inicio + 1) - inicio).simplified();
    // Needs at least two quoted names joined by "›"; a single quoted word in the text is no path.
    static const QRegularExpression cadeia(QStringLiteral(R"re("[^"]+"(?:\s*›\s*"[^"]+")+)re"));
    static const QRegularExpression parte(QStringLiteral(R"re("([^"]*)")re"));
    int caminhos = 0;
    for (const auto& m : cadeia.globalMatch(secao)) {
        QStringList partes;
        for (const auto& p : parte.globalMatch(m.captured(0))) partes << p.captured(1).simplified();
        // A chain that does not start at a menu of the bar describes something else than a menu
        // path, so it is neither checked nor counted.
        if (!menusDaBarra.contains(partes.first())) continue;
        ++caminhos;
        const QString caminho = partes.join(QStringLiteral(" › "));
        const shell::MenuCommand* c = porCaminho.value(caminho);
        EXPECT_TRUE(c) << "the first-access section names " << caminho.toStdString() << ", which is no menu command";
        // An unknown path gives a null pointer, already reported above, and must not be followed.
        // A command without a screen has nothing more to check.
        if (!c || !*c->screen) continue;
        const core::OfferRow* r = core::findOffer(core::Offer::Screen, QString::fromLatin1(c->screen));
        EXPECT_TRUE(r && r->state == core::OfferState::Installed)
            << "the first-access section sends the user to " << caminho.toStdString() << ", whose screen " << c->screen
            << " the program does not have";
    }
    // Guards against a README whose paths no longer match the pattern, where the loop would check
    // nothing and the test would still pass.
    EXPECT_GT(caminhos, 10);
}

LAVRIX_INSTANTIATE_DB_TEST(ProgramOffers);

} // namespace
} // namespace lavrix::test
