/*
 * Prints bank balances in two layouts that share the page setup and the top of the header. One
 * lists the accounts, optionally followed by their statement lines, with subtotals and a grand
 * total; the other prints a single statement and closes with the accounts' balances. Each wraps
 * its rows in a data source that answers by field name, and the bands bind to those names.
 * Positions are written in pixels and converted to millimetres when handed to the report, so a raw
 * pixel number must not reach a band height or a line.
 */
#include "finance_reports/reports/relsaldoban.h"

#include "core/routines/numeros.h"
#include "finance_reports/rules/saldobancario.h"
#include "platform/report/format.h"

namespace lavrix::finance_reports {

namespace {

using report::Band;
using report::Context;

const QString kTituloSaldoBan = QStringLiteral("Saldo Bancário");

QFont fonteSb(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Converts a whole rectangle at once, so the layouts below can keep their coordinates in pixels.
QRectF retSb(qreal x, qreal y, qreal w, qreal h)
{
    return QRectF(report::mmFromPixels(x), report::mmFromPixels(y), report::mmFromPixels(w), report::mmFromPixels(h));
}

// An invalid date gives an empty text, so a line without a date prints a blank.
QString dataSb(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// The balance list's rows: each account, then (per-account mode) its lines.
struct LinhaRelSaldo {
    // Tells which half of the record is filled: saldo when true, linha when false. The other half
    // keeps its defaults.
    bool conta = true;
    int DaEmpresa = 0;
    SaldoConta saldo;
    LinhaSaldoExtrato linha;
};

// Presents two kinds of row under one set of fields, so that a single detail band can print
// accounts and statement lines in sequence.
class DadosRelSaldo : public report::DataSource {
public:
    explicit DadosRelSaldo(QList<LinhaRelSaldo> linhas) : m_l(std::move(linhas)) {}
    int rowCount() const override { return int(m_l.size()); }
    QStringList fields() const override
    {
        return {QStringLiteral("conta"), QStringLiteral("DaEmpresa"), QStringLiteral("Codigo"), QStringLiteral("Descricao"),
                QStringLiteral("Agencia"), QStringLiteral("Conta"), QStringLiteral("Saldo"), QStringLiteral("descricao"),
                QStringLiteral("Data"), QStringLiteral("Cliente"), QStringLiteral("TipoLan"), QStringLiteral("Creditos"),
                QStringLiteral("Debitos")};
    }
    QVariant value(int row, const QString& c) const override
    {
        const LinhaRelSaldo& l = m_l.at(row);
        // The comparison is case-sensitive and has to be: "conta" is the row kind and "Conta" the
        // account number, while "descricao" belongs to the statement line and "Descricao" to the
        // account. A caseless lookup would mix them up.
        if (c == QLatin1String("conta")) return l.conta;
        if (c == QLatin1String("DaEmpresa")) return l.DaEmpresa;
        if (c == QLatin1String("Codigo")) return l.saldo.Codigo;
        if (c == QLatin1String("Descricao")) return l.saldo.Descricao;
        if (c == QLatin1String("Agencia")) return l.saldo.Agencia;
        if (c == QLatin1String("Conta")) return l.saldo.Conta;
        // A statement line has no balance of its own here, so it answers with an empty variant and
        // not with zero.
        if (c == QLatin1String("Saldo")) return l.conta ? QVariant::fromValue(l.saldo.Saldo()) : QVariant();
        if (c == QLatin1String("descricao")) return l.linha.descricao;
        if (c == QLatin1String("Data")) return dataSb(l.linha.Data);
        if (c == QLatin1String("Cliente")) return l.linha.Cliente;
        if (c == QLatin1String("TipoLan")) return l.linha.TipoLan;
        // One amount is split over two columns by its type: "R" shows under credits and "P" under
        // debits, with the other column left empty. A line of 50 with type "P" gives an empty
        // Creditos and 50 in Debitos.
        if (c == QLatin1String("Creditos")) return l.linha.Tipo == QLatin1String("R") ? QVariant::fromValue(l.linha.Valor) : QVariant();
        if (c == QLatin1String("Debitos")) return l.linha.Tipo == QLatin1String("P") ? QVariant::fromValue(l.linha.Valor) : QVariant();
        return {};
    }

private:
    QList<LinhaRelSaldo> m_l;
};

// Serves the single statement, where each row is a line that carries its own balance, unlike the
// account list.
class DadosExtratoSaldo : public report::DataSource {
public:
    explicit DadosExtratoSaldo(QList<LinhaSaldoExtrato> linhas) : m_l(std::move(linhas)) {}
    int rowCount() const override { return int(m_l.size()); }
    QStringList fields() const override
    {
        return {QStringLiteral("marcador"), QStringLiteral("descricao"), QStringLiteral("Data"), QStringLiteral("Cliente"),
                QStringLiteral("TipoLan"), QStringLiteral("Creditos"), QStringLiteral("Debitos"), QStringLiteral("Saldo")};
    }
    QVariant value(int row, const QString& c) const override
    {
        const LinhaSaldoExtrato& l = m_l.at(row);
        if (c == QLatin1String("marcador")) return l.marcador;
        // The placeholder shows only its balance.
        if (c == QLatin1String("descricao")) return l.marcador ? QString() : l.descricao;
        if (c == QLatin1String("Data")) return l.marcador ? QString() : dataSb(l.Data);
        if (c == QLatin1String("Cliente")) return l.Cliente;
        if (c == QLatin1String("TipoLan")) return l.TipoLan;
        if (c == QLatin1String("Creditos")) return l.Tipo == QLatin1String("R") ? QVariant::fromValue(l.Valor) : QVariant();
        if (c == QLatin1String("Debitos")) return l.Tipo == QLatin1String("P") ? QVariant::fromValue(l.Valor) : QVariant();
        // The balance is answered for the placeholder too, so its row can print a figure without
        // any movement.
        if (c == QLatin1String("Saldo")) return QVariant::fromValue(l.Saldo);
        return {};
    }

private:
    QList<LinhaSaldoExtrato> m_l;
};

// The right edge, in pixels, that both layouts share for their rules and right-aligned columns.
const qreal kLarguraSb = 720;

void paginaSaldoBan(report::BandedReport& r, const FiltroSaldoBan& f)
{
    r.setTitle(kTituloSaldoBan);
    r.setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r.setMargins(QMarginsF(10, 10, 10, 10));
    r.setDuplex(f.frenteVerso);
}

// The page header both layouts share; returns the next free position.
qreal cabecalhoSaldoBan(Band& h, const ImpressaoSaldoBan& p)
{
    h.label(retSb(0, 0, kLarguraSb, 22), kTituloSaldoBan, fonteSb(12, true), Qt::AlignCenter);
    h.label(retSb(kLarguraSb - 200, 0, 200, 12), QStringLiteral("Página: [PAGE]"), fonteSb(7), Qt::AlignRight | Qt::AlignVCenter);
    h.label(retSb(kLarguraSb - 200, 12, 200, 12), QStringLiteral("Impresso em: [DATETIME]"), fonteSb(7), Qt::AlignRight | Qt::AlignVCenter);
    h.label(retSb(0, 26, 400, 14), textoDataBaseSaldoBan(p.filtro) + p.dataBaseDigitada, fonteSb(8));
    h.label(retSb(0, 40, 400, 14), textoContasSaldoBan(p.filtro.contas), fonteSb(8));
    // In pixels, not millimetres: the last line starts at 40 and is 14 high, which ends at 54, and
    // 2 more are left as a gap. Callers convert it once they have added their own lines.
    return 56;
}

} // namespace

QString textoDataBaseSaldoBan(const FiltroSaldoBan& f)
{
    return f.conciliacao ? QStringLiteral("Data Base(Conciliação) : ") : QStringLiteral("Data Base(Pagamento) : ");
}

QString textoContasSaldoBan(ContasSaldo c)
{
    // Todas leaves the switch and gets the combined text, as does a value outside the enum.
    switch (c) {
    case ContasSaldo::DaEmpresa: return QStringLiteral("Banco da Empresa");
    case ContasSaldo::DeOutraEmpresa: return QStringLiteral("Banco de Outra Empresa");
    case ContasSaldo::Todas: break;
    }
    return QStringLiteral("Banco da Empresa / de Outra Empresa");
}

// Flattens accounts and statement lines into one list first, then lays out bands that decide per
// row what to show. In per-account mode an account with 3 lines gives 4 rows; in the other modes
// it gives 1.
std::unique_ptr<report::BandedReport> relatorioSaldoBan(const ImpressaoSaldoBan& p)
{
    const FiltroSaldoBan& f = p.filtro;
    const bool porBanco = f.extrato == ModoExtratoSaldo::PorBanco;
    const QString mascara = MascaraSaldoBan(f);
    QList<LinhaRelSaldo> linhas;
    for (const SaldoConta& s : p.saldos) {
        LinhaRelSaldo a;
        a.DaEmpresa = s.DaEmpresa;
        a.saldo = s;
        linhas << a;
        if (!porBanco) continue;
        for (const LinhaSaldoExtrato& l : p.linhasPorConta.value(s.Codigo)) {
            // The placeholder is dropped, so an account whose list holds nothing else prints as
            // its own row alone.
            if (l.marcador) continue;
            LinhaRelSaldo d;
            d.conta = false;
            // The line repeats its account's DaEmpresa because the subtotals group on that field.
            // A different value here would break the group between an account and its lines.
            d.DaEmpresa = s.DaEmpresa;
            d.linha = l;
            linhas << d;
        }
    }
    auto r = std::make_unique<report::BandedReport>();
    paginaSaldoBan(*r, f);
    r->setData(std::make_shared<DadosRelSaldo>(linhas));

    Band& h = r->pageHeader();
    // The header function adds its labels and returns the pixels used, which become the band
    // height after conversion.
    h.height = report::mmFromPixels(cabecalhoSaldoBan(h, p));
    Band& c = r->columnHeader();
    c.height = report::mmFromPixels(18);
    c.label(retSb(0, 2, 280, 14), QStringLiteral("Banco"), fonteSb(8, true));
    c.label(retSb(290, 2, 120, 14), QStringLiteral("Agência"), fonteSb(8, true));
    c.label(retSb(420, 2, 150, 14), QStringLiteral("Conta Corrente"), fonteSb(8, true));
    c.label(retSb(580, 2, 140, 14), QStringLiteral("Saldo"), fonteSb(8, true), Qt::AlignRight | Qt::AlignVCenter);
    c.line(0, report::mmFromPixels(17), report::mmFromPixels(kLarguraSb), report::mmFromPixels(17));

    // One detail band for both row kinds: the account (framed and 19 high
    // per account) or one of its statement lines at font 6.
    Band& d = r->detail();
    const auto ehConta = [](const Context& x) { return x.value(QStringLiteral("conta")).toBool(); };
    const auto ehLinha = [](const Context& x) { return !x.value(QStringLiteral("conta")).toBool(); };
    d.heightOf = [porBanco](const Context& x) {
        return report::mmFromPixels(x.value(QStringLiteral("conta")).toBool() ? (porBanco ? 19 : 15) : 12);
    };
    if (porBanco) d.box(retSb(0, 0, kLarguraSb, 18)).printIf = ehConta;
    // Account fields and statement fields share the same band and overlap in place. The print
    // condition set in each helper keeps a row from showing both sets, so a field added directly
    // to the band needs one too.
    const auto contaCampo = [&](qreal x, qreal w, const char* campo, const QString& m = {}, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        report::Element& e = d.field(retSb(x, 2, w, 14), QString::fromLatin1(campo), m, a);
        e.font = fonteSb(8);
        e.printIf = ehConta;
    };
    contaCampo(4, 280, "Descricao");
    contaCampo(290, 120, "Agencia");
    contaCampo(420, 150, "Conta");
    contaCampo(580, 136, "Saldo", mascara, Qt::AlignRight | Qt::AlignVCenter);
    // Starts at the top of the band with a height of 11, to fit the 12 pixels of a statement row.
    const auto linhaCampo = [&](qreal x, qreal w, const char* campo, const QString& m = {}, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        report::Element& e = d.field(retSb(x, 0, w, 11), QString::fromLatin1(campo), m, a);
        e.font = fonteSb(6);
        e.printIf = ehLinha;
    };
    linhaCampo(20, 170, "descricao");
    linhaCampo(195, 55, "Data");
    linhaCampo(255, 190, "Cliente");
    linhaCampo(450, 110, "TipoLan");
    linhaCampo(565, 75, "Creditos", QStringLiteral("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter);
    linhaCampo(645, 75, "Debitos", QStringLiteral("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter);

    // "Sub Total :" per kind; "Total Geral :" once at the end.
    report::Group& g = r->groupByField(QStringLiteral("DaEmpresa"), QStringLiteral("DaEmpresa"));
    g.footer.height = report::mmFromPixels(18);
    g.footer.line(report::mmFromPixels(560), report::mmFromPixels(1), report::mmFromPixels(kLarguraSb), report::mmFromPixels(1));
    g.footer.label(retSb(420, 3, 150, 14), QStringLiteral("Sub Total :"), fonteSb(8, true));
    report::Element& sub = g.footer.sum(retSb(580, 3, 136, 14), QStringLiteral("Saldo"), mascara);
    sub.font = fonteSb(8, true);
    // Only account rows count towards the subtotal; statement rows, which pass through the same
    // group, are left out.
    sub.sumIf = ehConta;
    Band& s = r->summary();
    s.height = report::mmFromPixels(20);
    s.label(retSb(420, 4, 150, 14), QStringLiteral("Total Geral :"), fonteSb(8, true));
    report::Element& tot = s.sum(retSb(580, 4, 136, 14), QStringLiteral("Saldo"), mascara);
    tot.font = fonteSb(8, true);
    // The same condition as in the subtotals, so the grand total equals their sum.
    tot.sumIf = ehConta;
    return r;
}

// Prints p.linhas as the body and p.saldos as the closing list. The opening balance and the
// account list are plain labels filled in now, since neither is part of the rows.
std::unique_ptr<report::BandedReport> relatorioExtratoSaldoBan(const ImpressaoSaldoBan& p)
{
    const FiltroSaldoBan& f = p.filtro;
    const QString simbolo = SimboloSaldoBan(f);
    const QString mascaraCorrente = simbolo + QStringLiteral("#,##0.00");
    auto r = std::make_unique<report::BandedReport>();
    paginaSaldoBan(*r, f);
    r->setData(std::make_shared<DadosExtratoSaldo>(p.linhas));

    Band& h = r->pageHeader();
    const qreal y = cabecalhoSaldoBan(h, p);
    h.label(retSb(0, y, 100, 14), QStringLiteral("Saldo Inicial: "), fonteSb(8, true));
    h.label(retSb(100, y, 200, 14), report::formatValue(QVariant::fromValue(p.saldoInicial), MascaraSaldoBan(f)), fonteSb(8, true));
    // Adds 16 to the shared header's 56 for the opening balance line: 14 for the text and 2 as a
    // gap, so 72 pixels in all.
    h.height = report::mmFromPixels(y + 16);

    Band& c = r->columnHeader();
    c.height = report::mmFromPixels(18);
    const auto cab = [&](qreal x, qreal w, const char* t, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        c.label(retSb(x, 2, w, 14), QString::fromUtf8(t), fonteSb(8, true), a);
    };
    cab(0, 150, "Banco");
    cab(155, 55, "Data");
    cab(215, 170, "Cliente/Fornec.");
    cab(390, 100, "Tipo");
    cab(495, 70, "Créditos", Qt::AlignRight | Qt::AlignVCenter);
    cab(570, 70, "Débitos", Qt::AlignRight | Qt::AlignVCenter);
    cab(645, 75, "Saldo", Qt::AlignRight | Qt::AlignVCenter);
    c.line(0, report::mmFromPixels(17), report::mmFromPixels(kLarguraSb), report::mmFromPixels(17));
    // Not over the placeholder of a statement without lines.
    const bool soMarcador = p.linhas.size() == 1 && p.linhas.first().marcador;
    // Must come after the height of 18 set above, which it overrides. The size is tested before
    // first() is called, so an empty list is not read; it keeps the column titles.
    if (soMarcador) c.height = 0;

    Band& d = r->detail();
    d.height = report::mmFromPixels(12);
    // Sets the small font in one place. The balance column is added apart from it because it uses
    // font 7 and the mask with the currency symbol.
    const auto campo = [&](qreal x, qreal w, const char* nome, const QString& m = {}, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        d.field(retSb(x, 0, w, 11), QString::fromLatin1(nome), m, a).font = fonteSb(6);
    };
    campo(0, 150, "descricao");
    campo(155, 55, "Data");
    campo(215, 170, "Cliente");
    campo(390, 100, "TipoLan");
    campo(495, 70, "Creditos", QStringLiteral("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter);
    campo(570, 70, "Debitos", QStringLiteral("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter);
    d.field(retSb(645, 0, 75, 11), QStringLiteral("Saldo"), mascaraCorrente, Qt::AlignRight | Qt::AlignVCenter).font = fonteSb(7);

    // The accounts' balances and their total.
    Band& s = r->summary();
    const qreal altura = 14;
    // ys is the running position in pixels. With two accounts the title sits at 6, the accounts at
    // 22 and 36, the rule at 52 and the total at 54, and the band becomes 54 + 14 + 4 = 72 high.
    qreal ys = 6;
    s.label(retSb(0, ys, 300, altura), QStringLiteral("Saldos bancários:"), fonteSb(8, true));
    ys += altura + 2;
    Currency total;
    for (const SaldoConta& a : p.saldos) {
        s.label(retSb(20, ys, 400, altura), a.Codigo + QStringLiteral("  -  ") + a.Descricao, fonteSb(8));
        const QString v = core::FormataValor(7, 2, a.Saldo().toDouble());
        // With a symbol, the amount is trimmed first so that a single space separates the two;
        // without one, the formatted text is used as it is.
        s.label(retSb(430, ys, 160, altura), simbolo.isEmpty() ? v : simbolo + QLatin1Char(' ') + v.trimmed(), fonteSb(8),
                Qt::AlignRight | Qt::AlignVCenter);
        // The total adds the Currency values themselves; the conversion to double above serves
        // only the printed text.
        total += a.Saldo();
        ys += altura;
    }
    s.line(report::mmFromPixels(20), report::mmFromPixels(ys + 2), report::mmFromPixels(590), report::mmFromPixels(ys + 2));
    ys += 4;
    s.label(retSb(300, ys, 120, altura), QStringLiteral("Total :"), fonteSb(8, true));
    s.label(retSb(430, ys, 160, altura), report::formatValue(QVariant::fromValue(total), simbolo + QStringLiteral("#,##0.00")),
            fonteSb(8, true), Qt::AlignRight | Qt::AlignVCenter);
    // Set last, because the height depends on how many accounts were listed.
    s.height = report::mmFromPixels(ys + altura + 4);
    return r;
}

} // namespace lavrix::finance_reports
