// The preview page of a web form: each field type's markup, and the page
// read back by an independent HTML parser.
#include "integrations/rules/paginahtmlformulario.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix::integrations;

namespace {

// The literals in this file are UTF-8, so text with accents goes through here; QString::fromLatin1
// would turn each accented letter into two characters.
QString phtU8(const char* t) { return QString::fromUtf8(t); }

ItemPrevia itemPrevia(const char* modelo, int ordem, const char* descricao, const char* valor, bool padrao)
{
    // Only the description is read as UTF-8, since it is the text shown to the user; the field id
    // and the value are plain ASCII codes.
    return ItemPrevia{QString::fromLatin1(modelo), ordem, phtU8(descricao), QString::fromLatin1(valor), padrao};
}

// One row of the markup table: the arguments of HtmlCampo in call order, framed by a name for the
// failure message and the exact string expected back.
struct CasoCampo {
    const char* nome;
    const char* id;
    const char* caption;
    bool obrigatorio;
    const char* tipo;
    const char* hint;
    // Left empty for the types that take no items, and also for two choice types, to pin what they
    // print without any.
    QList<ItemPrevia> itens;
    const char* esperado;
};

// The comparison is on the whole string, so the order of attributes, the spaces and the absence of
// line breaks all count. A change in the markup of a type has to be repeated in its row.
TEST(PaginaHtmlFormulario, EachTypeGivesItsMarkupOnOneLine)
{
    // The date is passed in rather than read from the clock, which keeps the prefilled value
    // stable. Day 30 cannot be a month, so a swap of day and month would show in 30/12/2026.
    const QDate hoje(2026, 12, 30);
    // The second item is the default: it must come out as "selected", and its value "2" must also
    // be copied to the hidden input.
    const QList<ItemPrevia> itens{itemPrevia("c", 1, "Um", "1", false), itemPrevia("c", 2, "Dois", "2", true)};
    // Mandatory fields get the class "required", optional ones "inputAux". Being mandatory also
    // changes content: the date is prefilled, and the drop-down loses its leading blank option. An
    // empty caption drops the title span, and a hint loses its outer spaces before it is escaped.
    // Without a default item the hidden input has no value attribute at all, as in the two radio
    // rows. A type that is not known gives the bare word TipoInexistente.
    const QList<CasoCampo> casos{
        {"mandatory date prefilled", "d", "Data", true, "date", "", {},
         "<br><span class=\"titulo\">Data</span><br><input type=\"text\" id=\"d\" name=\"d\" onkeypress=\"formatar(this, "
         "frtDATA)\" maxlength=\"10\" size=\"12\" class=\"required\" value=\"30/12/2026\"><a onclick=\"mostraCalendario()\" "
         "style=\"cursor:pointer\"><img src=\"cal.gif\" border=\"0\"></a>"},
        {"optional date empty", "d", "", false, "date", "", {},
         "<br><input type=\"text\" id=\"d\" name=\"d\" onkeypress=\"formatar(this, frtDATA)\" maxlength=\"10\" "
         "size=\"12\" class=\"inputAux\" value=\"\"><a onclick=\"mostraCalendario()\" style=\"cursor:pointer\"><img "
         "src=\"cal.gif\" border=\"0\"></a>"},
        {"mandatory YesNo on Não", "s", "Ok?", true, "YesNo", "", {},
         "<br><fieldset><legend class=\"titulo\">Ok?</legend><input type=\"radio\" name=\"s\" id=\"s_S\" value=\"S\" "
         "class=\"required\" onclick=\"setValueCampoHidden(this.name, this.value)\">Sim&nbsp;&nbsp;&nbsp;<input "
         "type=\"radio\" name=\"s\" id=\"s_N\" value=\"N\" class=\"required\" checked onclick=\"setValueCampoHidden(this.name, "
         "this.value)\">Não</fieldset><input type=\"hidden\" id=\"s_hidden\" name=\"s_hidden\" value=\"N\">"},
        {"mandatory drop-down without empty option", "c", "C", true, "ComboBoxOption", "", itens,
         "<br><span class=\"titulo\">C</span><br><select name=\"c\" id=\"c\" onchange=\"setValueCampoHidden(this.name, "
         "this.value)\" class=\"required\"><option id=\"c_1\" value=\"1\">Um</option><option id=\"c_2\" value=\"2\" "
         "selected>Dois</option></select><input type=\"hidden\" id=\"c_hidden\" name=\"c_hidden\" value=\"2\">"},
        {"optional drop-down with other", "c", "C", false, "ComboBoxOptionWithOther", "", itens,
         "<br><span class=\"titulo\">C</span><br><select name=\"c\" id=\"c\" onchange=\"showOtherSelect(this)\" "
         "class=\"inputAux\"><option value=\"\"></option><option id=\"c_1\" value=\"1\">Um</option><option id=\"c_2\" "
         "value=\"2\" selected>Dois</option><option id=\"c_other\" value=\"_OTHER\">Outro(a)</option></select><br><div "
         "id=\"c_other_div\" style=\"display:none\"><span class=\"titulo\">Outro(a)</span><br><input type=\"text\" "
         "id=\"c_other\" name=\"c_other\" class=\"inputAux\"></div><input type=\"hidden\" id=\"c_hidden\" "
         "name=\"c_hidden\" value=\"2\">"},
        {"choice template without items", "r", "R", false, "RadioOption", "", {},
         "<br><fieldset><legend class=\"titulo\">R</legend></fieldset><input type=\"hidden\" id=\"r_hidden\" "
         "name=\"r_hidden\">"},
        {"radio with other keeps Outro(a) without items", "r", "R", false, "RadioOptionWithOther", "", {},
         "<br><fieldset><legend class=\"titulo\">R</legend><input type=\"radio\" name=\"r\" id=\"r_other\" "
         "value=\"_OTHER\" onclick=\"showOtherRadio(this, true)\" class=\"inputAux\">Outro(a)</fieldset><br><div "
         "id=\"r_other_div\" style=\"display:none\"><span class=\"titulo\">Outro(a)</span><br><input type=\"text\" "
         "id=\"r_other\" name=\"r_other\" class=\"inputAux\"></div><input type=\"hidden\" id=\"r_hidden\" "
         "name=\"r_hidden\">"},
        {"caption and hint escaped", "t", "<b>&\"", false, "text", " dica 'x' ", {},
         "<br><div id=\"t_div\"><span class=\"titulo\">&lt;b&gt;&amp;&quot;</span><br><input type=\"text\" id=\"t\" "
         "name=\"t\" title=\"dica &#39;x&#39;\" class=\"inputAux\"></div>"},
        {"money", "m", "Valor", false, "money", "", {},
         "<br><span class=\"titulo\">Valor</span><br><input type=\"text\" id=\"m\" name=\"m\" "
         "onkeydown=\"formatarMoeda(this,20,event,2)\" size=\"12\" class=\"inputAux\">"},
        {"document link", "g", "Anexo", false, "DocGED", "Dica", {},
         "<br><a href=\"#\" onclick=\"abreGED()\"><img src=\"ged.jpg\" border=\"0\" title=\"Anexo\" "
         "title=\"Dica\"></a>"},
        {"unknown type", "x", "X", false, "Planilha", "", {}, "TipoInexistente"},
    };
    // EXPECT rather than ASSERT lets the remaining types run after a mismatch, and the row's name
    // tells which one failed.
    for (const CasoCampo& c : casos)
        EXPECT_EQ(HtmlCampo(QString::fromLatin1(c.id), phtU8(c.caption), c.obrigatorio, QString::fromLatin1(c.tipo),
                            phtU8(c.hint), c.itens, hoje)
                      .toStdString(),
                  std::string(c.esperado))
            << c.nome;
}

// The standard diligence form's branching: page 1 decides by "cumprimento"
// which of pages 2, 3 or 4 follows; a page 5 after page 2 that no value
// reaches.
DadosPrevia diligencia()
{
    DadosPrevia d;
    d.descricaoFormulario = phtU8("Diligência");
    // Builds one row per field. The page's data is repeated on each of its rows, so page 1 with
    // two fields takes two rows. The id, nome and descricao all receive the same string.
    const auto linha = [](int pagina, const char* nome, const char* mestre, const char* valor, QVariant final,
                          QVariant anterior, const char* modelo, const char* tipo, bool obrigatorio) {
        LinhaPrevia l;
        l.paginaId = pagina;
        l.paginaNome = phtU8(nome);
        l.campoMestre = QString::fromLatin1(mestre);
        l.valorMestre = QString::fromLatin1(valor);
        l.paginaFinal = final;
        l.paginaAnterior = anterior;
        l.modeloId = QString::fromLatin1(modelo);
        l.nome = QString::fromLatin1(modelo);
        l.descricao = QString::fromLatin1(modelo);
        l.obrigatorio = obrigatorio;
        l.tipo = QString::fromLatin1(tipo);
        return l;
    };
    // Pages 2, 3 and 4 name "cumprimento" as their master field, each with one of the values DC,
    // PC and NC. Page 1 has no master and a null previous page. It is also the only one with 0 as
    // paginaFinal; the others have 1, which the simulation shows as a page to confirm. Page 5
    // waits for XX, a value that no item offers.
    d.linhas << linha(1, "Cumprimento", "", "", 0, QVariant(), "cumprimento", "RadioOption", true)
             << linha(1, "Cumprimento", "", "", 0, QVariant(), "valorPago", "money", false)
             << linha(2, "Cumprida", "cumprimento", "DC", 1, 1, "obsRelevantes", "TextArea", false)
             << linha(3, "Parcial", "cumprimento", "PC", 1, 1, "motivoCumprimentoParcial", "TextArea", true)
             << linha(4, "Não cumprida", "cumprimento", "NC", 1, 1, "justificativaNCumprimento", "TextArea", true)
             << linha(5, "Nunca", "cumprimento", "XX", 1, 2, "docLegivel", "YesNo", true);
    // The values must match the valorMestre of pages 2 to 4. None is a default, so the simulation
    // starts with nothing chosen and can check that "Próximo" then stays on page 1.
    d.itens << itemPrevia("cumprimento", 1, "Cumprida", "DC", false)
            << itemPrevia("cumprimento", 2, "Parcial", "PC", false)
            << itemPrevia("cumprimento", 3, "Não cumprida", "NC", false);
    return d;
}

// The file is closed when f goes out of scope, so its content is on disk before another process
// opens the returned path. The directory belongs to the caller and must outlive that use, because
// QTemporaryDir deletes it on destruction. A second call with the same directory overwrites the
// page.
QString gravaPagina(const QTemporaryDir& dir, const QString& html)
{
    const QString caminho = dir.filePath(QStringLiteral("pagina.html"));
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes must be UTF-8 to agree with the charset the page declares, which the parser test
    // checks.
    f.write(html.toUtf8());
    return caminho;
}

// Runs the Python helper and returns the JSON it prints: an object for "parse", an array for
// "simula". Output that is not JSON becomes an empty array, so the callers' checks on size or
// content fail instead of crashing.
QJsonValue leitorPrevia(const QStringList& args, int espera = 60000)
{
    QProcess p;
    // Each argument is handed over as it is, without a shell, so the scenario's JSON needs no
    // quoting.
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(LAVRIX_TESTS_DIR "/support/previa_formulario.py")} + args);
    p.waitForFinished(espera);
    // The exit code has a meaning only after the wait above. The helper's error output is added to
    // the message when the check fails.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonDocument d = QJsonDocument::fromJson(p.readAllStandardOutput());
    return d.isObject() ? QJsonValue(d.object()) : QJsonValue(d.array());
}

TEST(PaginaHtmlFormulario, AllPagesReadBackByAnHtmlParser)
{
    QTemporaryDir dir;
    DadosPrevia d = diligencia();
    // Markup, an ampersand and quotes in one name: if any were written unescaped, the parser would
    // see a real element.
    d.linhas[0].nome = phtU8("<b>Cumprimento</b> & \"sim\"");
    const QString pagina = paginaHtml(d, false, QDate(2026, 12, 30));
    EXPECT_TRUE(pagina.contains(QStringLiteral("\r\n")));
    const QJsonObject r = leitorPrevia({QStringLiteral("parse"), gravaPagina(dir, pagina)}).toObject();
    EXPECT_EQ(r["charset"].toString(), "utf-8");
    EXPECT_EQ(r["title"].toString(), phtU8("Pré-visualização de Formulário"));
    const QJsonArray containers = r["containers"].toArray();
    // ASSERT, because the checks below index into the array.
    ASSERT_EQ(containers.size(), 5);
    EXPECT_EQ(containers[0].toObject()["id"].toString(), "pagina_1");
    // No container carries a style, so with the simulation off nothing hides a page and all five
    // show at once.
    for (const QJsonValue& c : containers) EXPECT_EQ(c.toObject()["style"].toString(), "");
    // The heading joins the form's description and the page's name with a space.
    EXPECT_EQ(r["headings"].toArray()[0].toString(), phtU8("Diligência Cumprimento"));
    // The caption's markup is text: no bold element appears.
    EXPECT_FALSE(r["tags"].toArray().contains(QStringLiteral("b")));
    const QJsonObject e = r["elements"].toObject();
    EXPECT_EQ(e["cumprimento_DC"].toObject()["attrs"].toObject()["value"].toString(), "DC");
    // A mandatory YesNo starts on "Não", hence N in the hidden input. The field sits on page 5, so
    // this also proves that a page no answer reaches is still printed here.
    EXPECT_EQ(e["docLegivel_hidden"].toObject()["attrs"].toObject()["value"].toString(), "N");
    // The navigation buttons belong to the simulation only.
    EXPECT_FALSE(e.contains(QStringLiteral("btn_proximo")));
}

TEST(PaginaHtmlFormulario, AFormWithoutFieldsGivesTheHeadAndAnEmptyBody)
{
    // A default DadosPrevia has neither rows nor items; the body must then be empty, yet the
    // document still complete.
    const QString todas = paginaHtml(DadosPrevia{}, false, QDate(2026, 12, 30));
    EXPECT_TRUE(todas.endsWith(QStringLiteral("</head>\r\n<body>\r\n</body>\r\n</html>\r\n")));
    const QString simulacao = paginaHtml(DadosPrevia{}, true, QDate(2026, 12, 30));
    // The closing quote restricts the search to an attribute value ending in that name, so another
    // mention of it in the page does not count.
    EXPECT_FALSE(simulacao.contains(QStringLiteral("divcontainer\"")));
    EXPECT_TRUE(simulacao.contains(QStringLiteral("id=\"btn_sair\"")));
    // setButtons() is the last thing before the body closes, and it is called even when there are
    // no pages.
    EXPECT_TRUE(simulacao.contains(QStringLiteral("setButtons();</script>\r\n</body>")));
}

// Chromium and its driver from the Debian packages (scripts/packages.txt).
bool navegadorDisponivel()
{
    return QFile::exists(QStringLiteral("/usr/bin/chromedriver")) && QFile::exists(QStringLiteral("/usr/bin/chromium"));
}

TEST(PaginaHtmlFormulario, TheSimulationWalksThePagesByTheMasterAnswer)
{
    // GTEST_SKIP returns from the function it stands in, so it has to be here in the test body and
    // not in the helper.
    if (!navegadorDisponivel()) GTEST_SKIP() << "chromium and chromium-driver are not installed";
    QTemporaryDir dir;
    const QString caminho = gravaPagina(dir, paginaHtml(diligencia(), true, QDate(2026, 12, 30)));
    // The steps run in order, but only "state", "hidden" and "keys" add a result; "click" and
    // "reload" add none. That gives the ten entries checked below, numbered 0 to 9. Adding or
    // moving a reporting step shifts the indexes after it. Each "reload" goes back to page 1,
    // where "cumprimento" and "valorPago" are.
    const QString cenario = QStringLiteral(
        "[[\"state\"], [\"click\", \"btn_proximo\"], [\"state\"],"
        " [\"click\", \"cumprimento_DC\"], [\"hidden\", \"cumprimento_hidden\"], [\"click\", \"btn_proximo\"], [\"state\"],"
        " [\"click\", \"btn_anterior\"], [\"state\"],"
        " [\"click\", \"cumprimento_PC\"], [\"hidden\", \"cumprimento_hidden\"], [\"click\", \"btn_proximo\"], [\"state\"],"
        " [\"reload\"], [\"click\", \"cumprimento_NC\"], [\"hidden\", \"cumprimento_hidden\"], [\"click\", \"btn_proximo\"],"
        " [\"state\"],"
        " [\"reload\"], [\"keys\", \"valorPago\", [\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"BS\",\"9\"]]]");
    // Driving a browser through the whole scenario gets twice the default wait.
    const QJsonArray r = leitorPrevia({QStringLiteral("simula"), caminho, QStringLiteral("/usr/bin/chromedriver"),
                                       QStringLiteral("/usr/bin/chromium"), cenario},
                                      120000)
                             .toArray();
    ASSERT_EQ(r.size(), 10);
    const auto estado = [&](int i) { return r[i].toObject(); };
    const auto paginas = [&](int i) { return estado(i)["pages"].toArray(); };
    // Page 1: "Próximo" without "Anterior"; nothing chosen, so no page follows.
    EXPECT_EQ(paginas(0), QJsonArray{QStringLiteral("pagina_1")});
    EXPECT_TRUE(estado(0)["proximo"].toBool());
    EXPECT_FALSE(estado(0)["anterior"].toBool());
    EXPECT_FALSE(estado(0)["confirmar"].toBool());
    EXPECT_EQ(paginas(1), QJsonArray{QStringLiteral("pagina_1")});
    EXPECT_EQ(r[2].toString(), "DC");
    // The hidden input held DC, so page 2 follows. It is marked final, so it offers to confirm and
    // to go back, but not to go on.
    EXPECT_EQ(paginas(3), QJsonArray{QStringLiteral("pagina_2")});
    EXPECT_TRUE(estado(3)["confirmar"].toBool());
    EXPECT_TRUE(estado(3)["anterior"].toBool());
    EXPECT_FALSE(estado(3)["proximo"].toBool());
    // "Anterior" leads to the paginaAnterior of page 2, which is 1. From there another answer can
    // be chosen, and PC then leads to page 3.
    EXPECT_EQ(paginas(4), QJsonArray{QStringLiteral("pagina_1")});
    EXPECT_EQ(r[5].toString(), "PC");
    EXPECT_EQ(paginas(6), QJsonArray{QStringLiteral("pagina_3")});
    EXPECT_EQ(r[7].toString(), "NC");
    EXPECT_EQ(paginas(8), QJsonArray{QStringLiteral("pagina_4")});
    // formatarMoeda as the digits are typed, and a backspace.
    const QJsonArray teclas = r[9].toArray();
    // One entry per key, eleven in all. From the third digit on, the last two are cents: 1, 2, 3
    // gives 1,23, and six digits give 1.234,56. The backspace removes the 9 and moves the
    // separators back, from 1.234.567,89 to 123.456,78; typing 9 again restores the amount.
    const QStringList esperado{"1", "12", "1,23", "12,34", "123,45", "1.234,56", "12.345,67", "123.456,78",
                               "1.234.567,89", "123.456,78", "1.234.567,89"};
    QStringList obtido;
    for (const QJsonValue& v : teclas) obtido << v.toString();
    EXPECT_EQ(obtido, esperado);
}

} // namespace
