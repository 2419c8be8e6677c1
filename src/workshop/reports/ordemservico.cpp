/*
 * Builds the printed sheet of a workshop budget, titled as a quotation or a service order
 * according to its status. LeOrdemServico() gathers the budget, the vehicle with its client and
 * the calculated totals into one structure; OrdemServico() lays that structure out in bands
 * without touching the database. Item amounts go through TotalItem() in both steps, so the printed
 * lines and the sum rest on the same calculation.
 */
#include "workshop/reports/ordemservico.h"

#include "platform/text/texthelpers.h"
#include "ui_common/reports/cabecalhoempresa.h"

#include <QLocale>

namespace lavrix::workshop {

using ::lavrix::text::s;

OrdemServicoImpressa LeOrdemServico(db::Database& db, int numero, const QDate& hoje)
{
    OrdemServicoImpressa os;
    // The budget has to be read first, because its plate is the key for the vehicle and, through
    // it, the client.
    os.orcamento = LeOrcamento(db, numero);
    os.veiculo = LeVeiculoOrcamento(db, os.orcamento.placa);
    Currency soma;
    for (const ItemOrcamentoLido& i : os.orcamento.itens) soma += TotalItem(i.qtd, i.valorUnit);
    os.totais = CalculaTotaisOrcamento(int(os.orcamento.itens.size()), soma, os.orcamento.tipoDesconto,
                                       os.orcamento.desconto);
    // The date is passed in and not taken from the system here, so the caller decides which day
    // the sheet bears.
    os.hoje = hoje;
    return os;
}

// The comparison ignores surrounding blanks but not case: "Pedido " gives ORDEM DE SERVIÇO, while
// "pedido", an empty status or any other gives ORÇAMENTO.
QString TituloOrdemServico(const QString& status)
{
    const QString st = status.trimmed();
    return st == s("Pedido") || st == s("Fatura") ? s("ORDEM DE SERVIÇO") : s("ORÇAMENTO");
}

// The locale is fixed, so the text is Portuguese on any machine: 5 March 2024 gives "terça-feira,
// 05 de março de 2024". The quotes around de are needed, as a bare d would be read as the day.
QString DataPorExtensoOrdemServico(const QDate& d)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(d, s("dddd, dd 'de' MMMM 'de' yyyy"));
}

namespace {

// Brazilian separators whatever the system locale: 1234.5 becomes "R$ 1.234,50". The conversion to
// double is only for display; sums are made in Currency.
QString moedaOrdemServico(Currency v)
{
    return s("R$ ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2);
}

} // namespace

std::unique_ptr<report::BandedReport> OrdemServico(const OrdemServicoImpressa& os)
{
    auto rel = std::make_unique<report::BandedReport>();
    // These column names are the keys that the detail band's fields ask for, so a rename has to be
    // made in both places. The obs cell is always filled with an empty text, which leaves the
    // Observações column blank on paper.
    auto dados = std::make_shared<report::TableData>(QStringList{s("servico"), s("valor"), s("obs")});
    for (const ItemOrcamentoLido& i : os.orcamento.itens)
        dados->addRow({i.servico, moedaOrdemServico(TotalItem(i.qtd, i.valorUnit)), QString()});
    rel->setData(dados);
    const qreal w = rel->contentWidth();
    const QFont normal(s("Arial"), 9);
    const QFont negrito(s("Arial"), 9, QFont::Bold);
    const QFont titulo(s("Arial"), 14, QFont::Bold);
    const report::FirmHeader firma = ui_common::cabecalhoEmpresa();
    const QString nomeTitulo = TituloOrdemServico(os.orcamento.status);
    const VeiculoOrcamento& v = os.veiculo;

    report::Band& h = rel->pageHeader();
    h.height = 30;
    if (!firma.logo.isNull()) h.image(QRectF(0, 0, 40, 18), firma.logo);
    // Leaves 42 free on each side, which clears the 40-wide logo and still centres the name on the
    // page. Without a logo the name stays in the same position.
    h.label(QRectF(42, 0, w - 84, 6), firma.name, negrito, Qt::AlignHCenter | Qt::AlignVCenter);
    h.label(QRectF(0, 8, w, 8), nomeTitulo + s(" Nº ") + QString::number(os.orcamento.numero), titulo,
            Qt::AlignHCenter | Qt::AlignVCenter);
    h.label(QRectF(0, 18, w, 5), DataPorExtensoOrdemServico(os.hoje), normal, Qt::AlignRight | Qt::AlignVCenter);

    // Rows are 5 high at steps of 6, from 1 to 31, so the last ends at 36, the bottom edge of the
    // box. Another row needs both the box and the band made taller.
    report::Band& t = rel->titleBand();
    t.height = 38;
    t.box(QRectF(0, 0, w, 36));
    t.label(QRectF(2, 1, 25, 5), s("Cliente"), negrito);
    t.label(QRectF(28, 1, w - 30, 5), v.nomeCliente, normal);
    t.label(QRectF(2, 7, 25, 5), s("Endereço"), negrito);
    t.label(QRectF(28, 7, w - 30, 5), v.endereco, normal);
    t.label(QRectF(2, 13, 25, 5), s("Telefone"), negrito);
    t.label(QRectF(28, 13, 50, 5), v.fone1, normal);
    t.label(QRectF(80, 13, 20, 5), s("Celular"), negrito);
    t.label(QRectF(100, 13, 50, 5), v.fone2, normal);
    t.label(QRectF(2, 19, 25, 5), s("CPF"), negrito);
    // What prints beside CPF is the client code stored on the vehicle, the same one that finds the
    // client's row.
    t.label(QRectF(28, 19, 60, 5), v.cliente, normal);
    t.label(QRectF(2, 25, 25, 5), s("Veículo"), negrito);
    t.label(QRectF(28, 25, 60, 5), v.modelo, normal);
    t.label(QRectF(90, 25, 15, 5), s("Placa"), negrito);
    t.label(QRectF(105, 25, 30, 5), v.placa, normal);
    t.label(QRectF(2, 31, 25, 5), s("Cor"), negrito);
    t.label(QRectF(28, 31, 60, 5), v.cor, normal);
    t.label(QRectF(90, 31, 15, 5), s("Ano"), negrito);
    t.label(QRectF(105, 31, 30, 5), v.ano.toString(), normal);

    report::Band& c = rel->columnHeader();
    c.height = 14;
    c.label(QRectF(0, 0, w, 6), s("SERVIÇOS A EXECUTAR") + s(" - ") + nomeTitulo, negrito, Qt::AlignHCenter | Qt::AlignVCenter);
    c.label(QRectF(0, 8, 90, 5), s("SERVIÇO"), negrito);
    c.label(QRectF(92, 8, 30, 5), s("Valor"), negrito, Qt::AlignRight | Qt::AlignVCenter);
    c.label(QRectF(126, 8, w - 126, 5), s("Observações"), negrito);

    // Positions and widths repeat those of the column header (0, 92 and 126), and the summary's
    // amounts also sit at 92 with width 30. Move them together, or the values no longer line up
    // under their headings.
    report::Band& d = rel->detail();
    d.height = 5;
    d.field(QRectF(0, 0, 90, 5), s("servico"));
    d.field(QRectF(92, 0, 30, 5), s("valor"), {}, Qt::AlignRight | Qt::AlignVCenter);
    d.field(QRectF(126, 0, w - 126, 5), s("obs"));

    // Discount and total arrive ready in os.totais; nothing is calculated in the layout. The
    // lowest boxes run from 46 to 62, inside the band's height of 70.
    report::Band& r = rel->summary();
    r.height = 70;
    r.label(QRectF(60, 2, 30, 5), s("DESCONTO"), negrito);
    r.label(QRectF(92, 2, 30, 5), moedaOrdemServico(os.totais.valorDesconto), normal, Qt::AlignRight | Qt::AlignVCenter);
    r.label(QRectF(60, 8, 30, 5), s("TOTAL"), negrito);
    r.label(QRectF(92, 8, 30, 5), moedaOrdemServico(os.totais.valorTotal), negrito, Qt::AlignRight | Qt::AlignVCenter);
    r.label(QRectF(0, 16, w, 5), s("GARANTIA VÁLIDA SOMENTE COM A APRESENTAÇÃO DA ORDEM DE SERVIÇO"), negrito,
            Qt::AlignHCenter | Qt::AlignVCenter);
    r.label(QRectF(0, 23, w, 5),
            s("* Não responsabilizamos por objetos deixados dentro do veículo e também por defeitos mecânicos e ou "
              "elétricos."),
            normal)
        .wrap = true;
    r.label(QRectF(0, 30, w, 5), s("* Estou ciente do acabamento proposto pela Tavelin e autorizo a execução dos serviços."),
            normal)
        .wrap = true;
    r.label(QRectF(0, 37, w, 5), s("Garantia de 03 meses após a data"), normal);
    r.box(QRectF(0, 46, 50, 16));
    r.label(QRectF(2, 47, 46, 5), s("Data"), negrito);
    // Starts at 55, after the 50-wide date box and a gap of 5, and takes the rest of the width.
    r.box(QRectF(55, 46, w - 55, 16));
    r.label(QRectF(57, 47, 60, 5), s("Assinatura"), negrito);

    report::Band& f = rel->pageFooter();
    f.height = 6;
    f.label(QRectF(0, 0, w, 5), firma.addressLine, QFont(s("Arial"), 8), Qt::AlignHCenter | Qt::AlignVCenter);
    return rel;
}

} // namespace lavrix::workshop
