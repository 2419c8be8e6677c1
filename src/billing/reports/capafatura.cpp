/*
 * Gathers the database part of an invoice cover and lays the cover out as a banded report.
 * LeCapaFatura fills the bank line, the client's name and the expenses; the firm, number, dates
 * and footer unit keep their defaults until the caller sets them, which must happen before
 * repCapa. repCapa reads no database and works from the structure alone.
 */
#include "billing/reports/capafatura.h"

#include "billing/reports/layoutfaturaficha.h"

#include "platform/text/texthelpers.h"

namespace lavrix::billing::timesheet {

using ::lavrix::text::s;

CapaFatura LeCapaFatura(db::Database& db, const QString& cliente, const QString& razaoFatura)
{
    CapaFatura c;
    c.linhaBanco = LinhaBancoCapa(db);
    // An unknown client leaves both name and expenses empty, even when razaoFatura is given. For a
    // known one, a filled razaoFatura replaces the registered name.
    if (const auto nome = NomeClienteCapa(db, cliente)) {
        c.cliente = razaoFatura.trimmed().isEmpty() ? *nome : razaoFatura;
        c.despesas = DespesasCapa(db, cliente);
    }
    return c;
}

std::unique_ptr<report::BandedReport> repCapa(const CapaFatura& c)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Capa da Fatura"));
    // A client without open expenses still gets the cover, its list empty.
    r->setPrintsWithoutData(true);
    // The detail fields and the total find their values by these column names, so a rename must be
    // made there too. The column called Cliente carries each expense's account.
    auto dados = std::make_shared<report::TableData>(QStringList{s("Cliente"), s("Subtotal")});
    for (const DespesaCapa& d : c.despesas) dados->addRow({d.conta, QVariant::fromValue(d.total)});
    r->setData(dados);
    const qreal w = r->contentWidth();

    report::Band& h = r->pageHeader();
    qreal y = 0;
    if (c.empresa.usoLogo != 0 && !c.empresa.logo.isNull()) h.image(c.empresa.posicaoLogo, c.empresa.logo);
    // Writes one centred line across the page and moves y down by its height, so the order of the
    // calls is the order on paper.
    const auto linha = [&](const QString& texto, const QFont& fonte, qreal altura = 6) {
        h.label(QRectF(0, y, w, altura), texto, fonte, Qt::AlignHCenter | Qt::AlignVCenter);
        y += altura;
    };
    linha(c.empresa.nome, FonteLayoutFicha(12, true));
    linha(c.empresa.cnpj, FonteLayoutFicha(9));
    y += 4;
    linha(s("FATURA DE HONORÁRIOS ADVOCATÍCIOS Nº ") + c.numero, FonteLayoutFicha(13, true), 8);
    h.label(QRectF(0, y, w / 2, 6), s("EMISSÃO: ") + c.emissao.toString(s("dd/MM/yyyy")), FonteLayoutFicha(10));
    h.label(QRectF(w / 2, y, w / 2, 6), s("VENCIMENTO: ") + c.vencimento, FonteLayoutFicha(10), Qt::AlignRight | Qt::AlignVCenter);
    y += 7;
    linha(c.linhaBanco, FonteLayoutFicha(10));
    linha(c.cliente, FonteLayoutFicha(11, true), 8);
    y += 2;
    h.line(0, y, w, y);
    // Set last, once y is known: the lines and gaps above add up to 47, and the extra 1 keeps the
    // closing rule inside a band of 48.
    h.height = y + 1;

    report::Band& ch = r->columnHeader();
    ch.height = 6;
    ch.label(QRectF(0, 0, w - 50, 6), s("Cliente"), FonteLayoutFicha(9, true));
    ch.label(QRectF(w - 50, 0, 50, 6), s("Subtotal"), FonteLayoutFicha(9, true), Qt::AlignRight | Qt::AlignVCenter);
    report::Band& d = r->detail();
    d.height = 5;
    d.field(QRectF(0, 0, w - 50, 5), s("Cliente")).font = FonteLayoutFicha(9);
    d.field(QRectF(w - 50, 0, 50, 5), s("Subtotal"), s("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter).font = FonteLayoutFicha(9);
    report::Band& t = r->summary();
    t.height = 7;
    t.line(w - 50, 0.5, w, 0.5);
    t.label(QRectF(0, 1, w - 50, 5), s("Total"), FonteLayoutFicha(9, true));
    t.sum(QRectF(w - 50, 1, 50, 5), s("Subtotal")).font = FonteLayoutFicha(9, true);

    // The unit's footer needs both the setting and a chosen unit; otherwise the firm's is printed.
    const bool unidade = c.empresa.rodapeUnidade && !c.unidadeRodape.isEmpty();
    report::Band& p = r->pageFooter();
    p.height = 6;
    p.line(0, 0.5, w, 0.5);
    p.label(QRectF(0, 1, w, 4.5), unidade ? c.empresa.rodapeDaUnidade : c.empresa.rodape, FonteLayoutFicha(7),
            Qt::AlignHCenter | Qt::AlignVCenter);
    return r;
}

} // namespace lavrix::billing::timesheet
