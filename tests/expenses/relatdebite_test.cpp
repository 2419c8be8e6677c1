// The expense listings and receipts as pages: the groups and totals by
// "Listar por:", the simple listing, the installations' differences, one
// receipt page per expense with its own "NÃO COBRAR", the English captions,
// the converted values, and the PDF read back by pdftotext.
#include "expenses/reports/recibodebite.h"
#include "expenses/reports/relatdebite.h"
#include "ui_common/reports/relatorios.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// Builds one listing row. `numero` is also the day in March 2026 and the suffix of the
// description, so it must stay within 1 to 31 for a valid date. `valor` is written with a decimal
// point and must parse, as the result is dereferenced at once. Both money fields get the same
// amount, so a test that has to tell them apart must change one of them.
LinhaRelatDebite linhaRelat(int numero, const char* cliente, const char* tipo, const char* valor)
{
    LinhaRelatDebite l;
    l.numero = numero;
    l.cliente = QString::fromUtf8(cliente);
    l.clienteNome = "Cliente " + l.cliente;
    l.advogado = "A1";
    l.advogadoNome = "Ana";
    l.status = "Ok para Cobrança";
    l.tipo = tipo;
    l.tipoDeb = "1.01";
    l.tipoDescricao = "Custas";
    l.obs = QString("Descrição %1").arg(numero);
    l.setor = "S1";
    l.setorDescricao = "Setor Um";
    l.data = QDate(2026, 3, numero);
    l.valor = *Currency::parse(QString::fromLatin1(valor));
    l.valorAdv = l.valor;
    return l;
}

// C1: two expenses and an advance; C2: one expense.
const QList<LinhaRelatDebite> kLinhas = {linhaRelat(1, "C1", "D", "10"), linhaRelat(2, "C1", "D", "1234.5"),
                                         linhaRelat(3, "C1", "A", "-20"), linhaRelat(4, "C2", "D", "5")};

const CabecalhoDebite kCabecalho{"Escritório Modelo", "Rua A, 1 - São Paulo", {}, {}};

// Joined text suits searches for a fragment anywhere in the document. `d.lines().contains()` is
// stricter, as it needs a whole printed line to be equal.
QString todas(const report::Document& d) { return d.lines().join('\n'); }

TEST(RelatDebite, GruposETotaisPorOrdem)
{
    // `esperadas` are compared as whole lines and `ausentes` as fragments, so a forbidden caption
    // is caught even when an amount follows it.
    struct Caso {
        OrdemDebites ordem;
        bool subTotais;
        int rodapes;             // "Total Parcial" lines
        QStringList esperadas;   // lines that must be printed
        QStringList ausentes;    // texts that must not
    };
    // By client and type the rows form three groups: C1 expenses 10 + 1.234,50 = 1.244,50, C1
    // advance -20, C2 expense 5. By number they group by client alone, so C1 gives 1.244,50 - 20 =
    // 1.224,50 over three rows, under the caption "Adiantamento". The grand total is 1.229,50
    // either way. The split into 1.249,50 of expenses and -20,00 of advances belongs to the client
    // and type order, and is printed there even without subtotals.
    const Caso casos[] = {
        {OrdemDebites::ClienteTipo, true, 3,
         {"Total Parcial 1.244,50 2 Debites", "Total Parcial -20,00 1 Adiantamento", "Total Parcial 5,00 1 Debites",
          "TOTAL 1.229,50 4", "Total de Debites 1.249,50", "Total de Adiantamentos -20,00", "Debites/Adiantamentos 3 / 1"},
         {}},
        {OrdemDebites::Numero, true, 2, {"Total Parcial 1.224,50 3 Adiantamento", "Total Parcial 5,00 1 Debites"},
         {"Total de Debites"}},
        {OrdemDebites::Numero, false, 0, {"TOTAL 1.229,50 4"}, {"Total Parcial"}},
        {OrdemDebites::ClienteTipo, false, 0, {"Total de Debites 1.249,50"}, {"Total Parcial"}},
    };
    for (const Caso& c : casos) {
        OpcoesRelatDebite o;
        o.ordem = c.ordem;
        o.comSubTotais = c.subTotais;
        const report::Document d = Relat(kLinhas, o, kCabecalho)->prepare();
        const QString texto = todas(d);
        EXPECT_EQ(int(texto.count("Total Parcial")), c.rodapes) << texto.toStdString();
        for (const QString& e : c.esperadas) EXPECT_TRUE(d.lines().contains(e)) << e.toStdString() << "\n" << texto.toStdString();
        for (const QString& a : c.ausentes) EXPECT_FALSE(texto.contains(a)) << a.toStdString();
        // Grouping must neither drop nor repeat a row: the four details are counted whatever the
        // order or the subtotals.
        EXPECT_EQ(d.detailCount, 4);
        // The full listing starts each group on its own page.
        EXPECT_EQ(int(d.pages.size()), c.subTotais ? c.rodapes : 1) << texto.toStdString();
    }
}

TEST(RelatDebite, ListagemSimplesSetorDeRostelEMascarasDeMerrow)
{
    OpcoesRelatDebite o;
    o.comSubTotais = true;
    o.listagemSimples = true;
    o.advDifCreditar = true;
    // The simple listing leaves out the description of each expense, and `advDifCreditar` adds the
    // caption for the difference to credit.
    report::Document d = Relat(kLinhas, o, kCabecalho)->prepare();
    EXPECT_FALSE(todas(d).contains("Descrição")) << todas(d).toStdString();
    EXPECT_TRUE(todas(d).contains("Advogado a creditar")) << todas(d).toStdString();
    EXPECT_TRUE(todas(d).contains("Advogado (dif. a creditar)"));
    EXPECT_EQ(d.pages.size(), 1u); // groups share the page in the simple listing

    // Options are reset before each profile, so that the flags of the block above cannot cause the
    // texts checked here.
    o = {};
    o.perfil = PerfilImpressaoDebiteDa("Rostel");
    d = Relat(kLinhas, o, kCabecalho)->prepare();
    EXPECT_TRUE(todas(d).contains("S1 - Setor Um")) << todas(d).toStdString();
    EXPECT_TRUE(todas(d).contains("Centro de Custo"));
    EXPECT_TRUE(todas(d).contains("Descrição 4"));
    // The rows carry a sector in every case. Printing the same rows with default options shows
    // that the profile is what brings it out.
    EXPECT_FALSE(todas(Relat(kLinhas, {}, kCabecalho)->prepare()).contains("S1 - Setor Um"));

    o = {};
    // The name is in capitals here and in mixed case in the receipt test, and both must reach the
    // same profile, so the lookup has to ignore case. This profile puts "R$ " before the amounts
    // of rows, group footers and summary alike.
    o.perfil = PerfilImpressaoDebiteDa("MERROW");
    o.ordem = OrdemDebites::ClienteTipo;
    o.comSubTotais = true;
    d = Relat(kLinhas, o, kCabecalho)->prepare();
    EXPECT_TRUE(todas(d).contains("R$ 1.234,50")) << todas(d).toStdString();
    EXPECT_TRUE(d.lines().contains("Total de Debites R$ 1.249,50")) << todas(d).toStdString();
    EXPECT_TRUE(d.lines().contains("Total Parcial R$ 1.244,50 2 Debites"));
}

TEST(RelatDebite, ContaIdentificadoraMoedaEListagemVazia)
{
    QList<LinhaRelatDebite> linhas = kLinhas;
    // Only the first row gets an account description, yet "Cliente C1" must vanish from the whole
    // listing. Rows 2 and 3, whose description is empty, therefore must not fall back to the
    // client's name.
    linhas[0].contaDescricao = "Conta Norte";
    OpcoesRelatDebite o;
    o.imprimeConta = true;
    o.moeda = "US$";
    const report::Document d = Relat(linhas, o, kCabecalho)->prepare();
    EXPECT_TRUE(todas(d).contains("Conta Norte"));
    EXPECT_FALSE(todas(d).contains("Cliente C1")) << todas(d).toStdString();
    EXPECT_TRUE(todas(d).contains("Moeda : US$"));
    // The currency line depends on `moeda` being set; with default options it must not appear.
    EXPECT_FALSE(todas(Relat(kLinhas, {}, kCabecalho)->prepare()).contains("Moeda :"));
}

TEST(RelatDebite, ListagemOstremPorTipo)
{
    QList<LinhaRelatDebite> linhas = kLinhas;
    // Moving the last row to another expense type makes two groups: 10 + 1.234,50 - 20 = 1.224,50
    // for "1.01" and 5,00 for "1.02". If the 999 were used, the second subtotal and the total
    // would both change.
    linhas[3].tipoDeb = "1.02";
    linhas[3].tipoDescricao = "Cópias";
    linhas[3].valor = Currency(999); // the client's value never prints here
    OpcoesRelatDebite o;
    o.perfil = PerfilImpressaoDebiteDa("Ostrem");
    auto rel = qrListagemDespesasOstrem(linhas, o, kCabecalho);
    const report::Document d = rel->prepare();
    const QString texto = todas(d);
    EXPECT_TRUE(texto.contains("Listagem de Despesas"));
    // Whole lines are compared, so the two blanks after "R$" are part of the expected text.
    EXPECT_TRUE(d.lines().contains("Subtotal R$  1.224,50")) << texto.toStdString();
    EXPECT_TRUE(d.lines().contains("Subtotal R$  5,00"));
    EXPECT_TRUE(d.lines().contains("Total R$  1.229,50"));
    EXPECT_TRUE(texto.contains("Rua A, 1 - São Paulo"));
    EXPECT_TRUE(texto.contains("Tipo de despesas:"));
    // A report without data counts as 0 rows, so the check fails with a message instead of
    // dereferencing null.
    EXPECT_EQ(rel->data() ? rel->data()->rowCount() : 0, 4);
}

// Builds one receipt row. Only number 2 has a client reference of its own; the others hold "-".
// The lawyer's value is 100 and the client's 150, so the printed amount tells which was chosen.
// The converted fields start equal to the stored ones, which lets tests print without converting
// first. Status 2 is the one expected to print the "do not charge" mark.
LinhaReciboDebite recibo(int numero, int status = 0)
{
    LinhaReciboDebite l;
    l.numero = numero;
    l.cliente = "C1";
    l.razao = "Cliente Um SA";
    l.conta = "K1";
    l.contaDescricao = "Conta Norte";
    l.tipo = "D";
    l.tipoDescricao = "Custas";
    l.tipoDescricaoIng = "Court fees";
    l.obs = "Cópias do processo";
    l.advogadoNome = "Ana";
    l.advServNome = "Bruno";
    l.solicitante = "Carla";
    l.setorDescricao = "Contencioso";
    l.refCliente = numero == 2 ? "REF-9" : "-";
    l.data = QDate(2026, 3, 5);
    l.status = status;
    l.valorAdv = l.valorAdvConv = Currency(100);
    l.valorT = l.valorTConv = Currency(150);
    return l;
}

TEST(ReciboDebite, UmaPaginaPorDebiteComSeuProprioNaoCobrar)
{
    // The marked expense sits between two unmarked ones, so a mark left over from the previous
    // receipt would show on page 3, and one set too early on page 1.
    const QList<LinhaReciboDebite> linhas = {recibo(1), recibo(2, 2), recibo(3)};
    OpcoesReciboDebite o;
    const report::Document d = QuickRep1(linhas, o, kCabecalho)->prepare();
    ASSERT_EQ(d.pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        const QString pagina = d.pages[size_t(p)].lines().join('\n');
        // Each page holds two copies of the receipt, hence the counts of 2 for the number, the
        // mark and the address.
        EXPECT_EQ(int(pagina.count("Numero : " + QString::number(p + 1))), 2) << pagina.toStdString();
        EXPECT_EQ(int(pagina.count("NÃO COBRAR")), p == 1 ? 2 : 0) << pagina.toStdString();
        EXPECT_EQ(int(pagina.count("Rua A, 1 - São Paulo")), 2);
        EXPECT_TRUE(pagina.contains("Valor : 100,00")) << pagina.toStdString();
        EXPECT_FALSE(pagina.contains("nº próprio"));
    }
    // Merrow: the upper copy only, "Responsável :".
    o.perfil = PerfilImpressaoDebiteDa("Merrow");
    const QString merrow = QuickRep1({recibo(1)}, o, kCabecalho)->prepare().lines().join('\n');
    EXPECT_EQ(int(merrow.count("Numero : 1")), 1) << merrow.toStdString();
    EXPECT_TRUE(merrow.contains("Responsável : Bruno"));
}

TEST(ReciboDebite, NumeroProprioTituloEValorDoCliente)
{
    OpcoesReciboDebite o;
    o.comNumeroProprio = true;
    o.valorCliente = true;
    // The third receipt differs from the others by its type alone, and that must be enough to
    // change its title.
    LinhaReciboDebite adiantamento = recibo(3);
    adiantamento.tipo = "A";
    const report::Document d = QuickRep1({recibo(1), recibo(2), adiantamento}, o, kCabecalho)->prepare();
    ASSERT_EQ(d.pages.size(), 3u);
    const auto pagina = [&d](int i) { return d.pages[size_t(i)].lines().join('\n'); };
    // A reference of "-" is printed as it stands; the line is not left out.
    EXPECT_TRUE(pagina(0).contains("Identificador do cliente (nº próprio): -")) << pagina(0).toStdString();
    EXPECT_TRUE(pagina(1).contains("Identificador do cliente (nº próprio): REF-9"));
    EXPECT_TRUE(pagina(0).contains("Valor : 150,00")) << pagina(0).toStdString();
    // The title is counted only where it fills a whole line. The `startsWith` term adds a title on
    // the first line of the page, which has no line break before it for the first pattern to
    // match.
    EXPECT_EQ(int(pagina(0).count("\nDebite\n")) + int(pagina(0).startsWith("Debite\n")), 2) << pagina(0).toStdString();
    EXPECT_EQ(int(pagina(2).count("Adiantamento")), 2) << pagina(2).toStdString();
}

TEST(ReciboDebite, ReciboEmInglesEDolarDeLodrim)
{
    // Status 2 makes the English mark appear, and the type must come from `tipoDescricaoIng`
    // ("Court fees"), not from the Portuguese description.
    LinhaReciboDebite l = recibo(1, 2);
    OpcoesReciboDebite o;
    o.moeda = "US$";
    o.comNumeroProprio = true; // no such line in English
    o.perfil = PerfilImpressaoDebiteDa("Lodrim");
    const QString texto = relating({l}, o, kCabecalho)->prepare().lines().join('\n');
    for (const char* e : {"Expenses", "Client: Cliente Um SA K1", "Type: Court fees", "Attoney to credit: Ana",
                          "Attorney to credit: Ana", "Attorney: Bruno", "Requested by: Carla", "Sector: Contencioso",
                          "DO NOT CHARGE", "Amount: US$ 100,00", "Moeda : US$"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << texto.toStdString();
    // These two texts belong to the Portuguese receipt, so finding either would mean that its
    // captions reached the English one.
    EXPECT_FALSE(texto.contains("próprio"));
    EXPECT_FALSE(texto.contains("Debite"));
}

TEST(ReciboDebite, ValoresConvertidosOuOsGuardados)
{
    LinhaReciboDebite l = recibo(1);
    l.moeda = "R$";
    l.valorUnitarioAdv = Currency(50);
    // Stands in for the exchange rates: it divides by 5 and returns no value for "EUR", which
    // plays the failed conversion. The source currency it receives must be the one stored in the
    // row.
    const ConversorMoedaDebite taxaFixa = [](const QString& de, const QString& para, Currency v, const QDate&) {
        if (para == "EUR") return std::optional<Currency>();
        EXPECT_EQ(de, "R$");
        return std::optional<Currency>(v / 5);
    };
    // At this rate 100 becomes 20, 150 becomes 30 and the unit value 50 becomes 10. The stored
    // fields stay untouched, and the loop below relies on that.
    ConverteValoresReciboDebite(l, {true, "US$", QDate(2026, 3, 1)}, taxaFixa);
    EXPECT_EQ(l.valorAdvConv, Currency(20));
    EXPECT_EQ(l.valorTConv, Currency(30));
    EXPECT_EQ(l.valorUnitarioAdvConv, Currency(10));
    // With `true` the client's converted value is chosen, 30 and not the lawyer's 20.
    EXPECT_EQ(ValoresReciboDebite(l, true).valor, Currency(30));
    // A failed conversion, or no currency chosen, keeps the stored values.
    for (const ConversaoDebite& c : {ConversaoDebite{true, "EUR", QDate(2026, 3, 1)}, ConversaoDebite{true, "", {}}}) {
        // The same row is used again, so the "EUR" case starts with 20 in the converted field and
        // must bring back 100; leaving the field alone would fail. For the empty currency the
        // fixed rate would give 20, so 100 shows that its result is not used.
        ConverteValoresReciboDebite(l, c, taxaFixa);
        EXPECT_EQ(l.valorAdvConv, Currency(100));
        EXPECT_EQ(l.valorUnitarioAdvConv, Currency(50));
    }
}

TEST(ReciboDebite, DiferencasDasInstalacoes)
{
    LinhaReciboDebite l = recibo(1);
    l.contrato = "77";
    l.quantidade = 3;
    // The receipt prints the unit value from the converted field. It is set directly here because
    // this test runs no conversion.
    l.valorUnitarioAdvConv = *Currency::parse(u"33.33");
    struct Caso {
        const char* perfil;
        bool descricaoConta;
        const char* presente;
        const char* ausente;
    };
    // Each case pairs a text its profile must print with one it must not. With `descricaoConta`
    // the account appears by its description and the code "K1" must be nowhere on the receipt; the
    // empty profile name keeps the code and prints no quantity.
    for (const Caso& c : {Caso{"Marvik", false, "Contrato: 77", "Qtd. :"}, Caso{"Dravik", false, "Val Unt : 33,33", "Contrato:"},
                          Caso{"Elbrin", true, "Debito: Cliente Um SA Conta Norte", "K1"},
                          Caso{"", false, "Debito: Cliente Um SA K1", "Qtd. :"}}) {
        OpcoesReciboDebite o;
        o.perfil = PerfilImpressaoDebiteDa(c.perfil);
        o.descricaoConta = c.descricaoConta;
        const QString texto = QuickRep1({l}, o, kCabecalho)->prepare().lines().join('\n');
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.presente))) << c.perfil << "\n" << texto.toStdString();
        EXPECT_FALSE(texto.contains(QString::fromUtf8(c.ausente))) << c.perfil;
    }
    OpcoesReciboDebite o;
    o.perfil = PerfilImpressaoDebiteDa("Marvik");
    // The contract line of this profile also holds in the English receipt, under its own caption.
    EXPECT_TRUE(relating({l}, o, kCabecalho)->prepare().lines().join('\n').contains("Contract: 77"));
}

TEST(RelatDebite, CabecalhoPeloLogoDoSistema)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    struct Caso {
        int usar;
        qreal alturaPx;
        bool nome;
        bool imagem;
    };
    // `usar` decides what the header shows: 0 the name alone, 1 name and logo, 2 the logo alone.
    // All cases have a logo loaded, so case 0 proves that having an image is not enough to print
    // it. The header is 91 pixels high and grows by `alturaBand` when the logo is used: 91 + 38 =
    // 129.
    for (const Caso& c : {Caso{0, 91, true, false}, Caso{1, 91 + 38, true, true}, Caso{2, 91 + 38, false, true}}) {
        CabecalhoDebite cab = kCabecalho;
        cab.logo = logo;
        cab.posicao.alturaBand = 38;
        cab.posicao.usar = c.usar;
        cab.posicao.largura = 80;
        cab.posicao.altura = 40;
        auto rel = Relat(kLinhas, {}, cab);
        // Heights are set in pixels and kept by the report in millimetres, hence the conversion
        // and the small tolerance for floating point.
        EXPECT_NEAR(rel->pageHeader().height, report::mmFromPixels(c.alturaPx), 1e-6) << c.usar;
        const report::Document d = rel->prepare();
        EXPECT_EQ(d.lines().join('\n').contains("Escritório Modelo"), c.nome) << c.usar;
        const auto& itens = d.pages.front().items;
        // Page items are variants, so the logo is looked for by the type held, on the first page
        // only.
        const bool temImagem =
            std::any_of(itens.begin(), itens.end(), [](const report::Item& i) { return std::holds_alternative<report::ImageItem>(i); });
        EXPECT_EQ(temImagem, c.imagem) << c.usar;
    }
}

TEST(ImpressaoDebite, GrupoDaOrdemETotaisDoResumo)
{
    const PerfilImpressaoDebite padrao;
    const PerfilImpressaoDebite& quillon = PerfilImpressaoDebiteDa("quillonbh");
    // Orders by number and by date have no group field of their own and fall back to the client.
    EXPECT_EQ(GrupoDaOrdemDebite(OrdemDebites::Numero, padrao).campos, QStringList{"Cliente"});
    EXPECT_EQ(GrupoDaOrdemDebite(OrdemDebites::Advogado, padrao).campos, QStringList{"Advogado"});
    EXPECT_EQ(GrupoDaOrdemDebite(OrdemDebites::TipoServico, quillon).campos, QStringList{"TipoDeb"});
    EXPECT_EQ(GrupoDaOrdemDebite(OrdemDebites::ClienteTipo, padrao).campos, (QStringList{"Cliente", "Tipo"}));
    EXPECT_EQ(GrupoDaOrdemDebite(OrdemDebites::Data, padrao).campos, QStringList{"Cliente"});
    // This order needs both fields, client and account, as the group key, and it is the one
    // checked here with a group header height; by number the same profile has 0.
    const GrupoListagemDebite q = GrupoDaOrdemDebite(OrdemDebites::ContaIdentificadora, quillon);
    EXPECT_EQ(q.campos, (QStringList{"Cliente", "PRConta"}));
    EXPECT_EQ(q.alturaCabecalhoPx, 24);
    EXPECT_EQ(GrupoDaOrdemDebite(OrdemDebites::Numero, quillon).alturaCabecalhoPx, 0);
    // The plain form is padded on the left to eight characters, so 5,00 gets four blanks.
    EXPECT_EQ(TotalResumoDebite(Currency(5), false), "    5,00");
    EXPECT_EQ(TotalResumoDebite(*Currency::parse(u"1234567.5"), true), "R$ 1.234.567,50");
}

// Exports the report and returns its text with all blanks folded to single spaces. A failed
// export, or a `pdftotext` that does not start or finish within a minute, gives an empty string,
// so the caller's `contains` checks fail. The text is read before returning because the temporary
// folder goes away with `dir`.
QString textoDoPdf(report::Report& rel)
{
    QTemporaryDir dir;
    const QString pdf = ui_common::ExportaPDF(rel, dir.filePath("debites.pdf"));
    if (pdf.isEmpty()) return {};
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

TEST(RelatDebite, PdfsLidosDeVolta)
{
    OpcoesRelatDebite o;
    o.ordem = OrdemDebites::ClienteTipo;
    o.comSubTotais = true;
    auto listagem = Relat(kLinhas, o, kCabecalho);
    const QString texto = textoDoPdf(*listagem);
    // The groups fall on different pages in this listing, so finding "Cliente C2" and the summary
    // shows that the later pages were exported too.
    for (const char* e : {"Listagem de Debites", "Escritório Modelo", "Cliente C2", "Adiantamento", "Total de Debites", "1.249,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << texto.toStdString();
    // Status 2 is needed for the "NÃO COBRAR" mark looked for in the PDF.
    auto rec = QuickRep1({recibo(1, 2)}, {}, kCabecalho);
    const QString r = textoDoPdf(*rec);
    for (const char* e : {"Cliente Um SA", "NÃO COBRAR", "Advogado a Creditar:", "Cópias do processo", "Rua A, 1 - São Paulo"})
        EXPECT_TRUE(r.contains(QString::fromUtf8(e))) << e << "\n" << r.toStdString();
}

} // namespace
