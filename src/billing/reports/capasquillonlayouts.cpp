/*
 * Builds the invoice cover as texts placed at fixed positions on a page. One function picks the
 * wording by language and kind of cover, a small sheet class keeps the running vertical position
 * and breaks pages, and CapaQuillon writes the blocks through it from top to bottom. Each block
 * starts where the one before ended, so the order of the calls is the layout. The footer is a
 * callback that the sheet class runs whenever a sheet is finished, the last one included.
 */
#include "billing/reports/capasquillonlayouts.h"

#include "platform/text/texthelpers.h"

#include <functional>

namespace lavrix::billing {

namespace {

using ::lavrix::text::s;

// Millimetres, like the other positions here: the body runs from 20 to 190 across, and the amounts
// take the last 40, from 150.
constexpr qreal kEsquerdaCapa = 20;
constexpr qreal kLarguraCapa = 170;
constexpr qreal kColunaValorCapa = 40; // the amounts' column at the right
// The footer text starts at 278, which leaves 6 mm free below the body.
constexpr qreal kFimCapa = 272;         // above the footer

// The texts of one layout.
struct TextosCapaQuillon {
    // The order of these members matters: textosCapaQuillon fills them by position, and since
    // nearly all are strings, a swapped pair would still compile and print under the wrong
    // heading.
    QString titulo, competencia, emissao, vencimento, contra, atencao, abertura, servicos, valor;
    QString desconto, total;
    QStringList pagamento;
    QString fechamento, saudacao;
};

TextosCapaQuillon textosCapaQuillon(TipoCapa tipo, bool ingles)
{
    TextosCapaQuillon t;
    if (ingles) {
        t = {s("Invoice"), s("Month:"), s("Issue date:"), s("Due date:"), s("At presentation"), s("Att."),
             s("Please find below the description of our attorney fees related to the services rendered:"),
             s("SERVICES"), s("AMOUNT"), s("DISCOUNT"), s("TOTAL"),
             {s("The total amount above may be paid by wire transfer to the following account:")},
             s("Should you need any additional information, do not hesitate to contact us."), s("Sincerely,")};
        // The expenses cover reuses the fee wording and replaces only what differs, so a change to
        // the shared texts above reaches both kinds.
        if (tipo == TipoCapa::Despesas) {
            t.atencao = s("Dear");
            t.abertura = s("Please find below the description of our Expenses related to the services rendered:");
        }
        return t;
    }
    t = {s("Fatura"), s("Competência:"), s("Emissão:"), s("Vencimento:"), s("Contra-apresentação"), s("A/C"),
         s("Segue abaixo descrição sobre os honorários advocatícios referentes aos serviços profissionais prestados."),
         s("SERVIÇOS"), s("VALOR"), s("DESCONTOS"), s("TOTAL A PAGAR"),
         {s("O valor total acima deverá ser quitado através de depósito bancário, conforme"), s("dados abaixo:")},
         s("Sem mais, colocamo-nos à disposição para esclarecimentos adicionais eventualmente necessários."),
         s("Atenciosamente,")};
    if (tipo == TipoCapa::Despesas)
        t.abertura = s("Segue em anexo descrição sobre os reembolsos de despesas referentes aos serviços profissionais ");
    return t;
}

QFont fonteCapaQuillon(int pontos, bool negrito = false)
{
    QFont f(s("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// A point is 0.3528 mm and a line takes 1.6 times the font size, so 10 pt gives about 5.64 mm. The
// font must be sized in points, as Qt answers -1 for one sized in pixels.
qreal linhaCapaQuillon(const QFont& f) { return f.pointSizeF() * 0.3528 * 1.6; }

// Lines a text takes in a column of that width (an estimate by average
// character width, as the page model measures no fonts).
qreal alturaCapaQuillon(const QString& t, const QFont& f, qreal largura)
{
    // Takes a character as 0.6 of the font size: at 10 pt that is about 2.12 mm, so 80 characters
    // fit in the full 170 mm.
    const int porLinha = qMax(1, int(largura / (f.pointSizeF() * 0.3528 * 0.6)));
    int linhas = 0;
    for (const QString& parte : t.split(QLatin1Char('\n')))
        linhas += qMax(1, int((parte.size() + porLinha - 1) / porLinha));
    return linhas * linhaCapaQuillon(f);
}

QString valorCapaQuillon(Currency v) { return v.toBr(2); }
QString entreParentesesCapa(const QString& t) { return u'(' + t + u')'; }

// The sheet written from the top down.
class FolhaCapaQuillon {
public:
    // The footer is written on each sheet as it is finished.
    FolhaCapaQuillon(report::PositionedForm& form, qreal topo, std::function<void()> rodape)
        : m_form(form), m_y(topo), m_rodape(std::move(rodape))
    {
    }
    // Writes the footer of the last sheet, which no page break follows. It is to be called once,
    // after the last text.
    void fecha() { m_rodape(); }

    void espaco(qreal mm) { m_y += mm; }
    void texto(const QString& t, const QFont& fonte = fonteCapaQuillon(10), Qt::Alignment a = Qt::AlignLeft)
    {
        const qreal altura = alturaCapaQuillon(t, fonte, kLarguraCapa);
        // Comes before the drawing because it may start a new sheet and reset m_y.
        cabe(altura);
        report::TextItem& item = m_form.text(QRectF(kEsquerdaCapa, m_y, kLarguraCapa, altura), t, fonte, a | Qt::AlignTop);
        item.wrap = true;
        m_y += altura + 0.6;
    }
    // Texts side by side on one line (left part wrapping), the last at the
    // right in the amounts' column.
    void colunas(const QString& esquerda, const QStringList& meio, const QString& direita,
                 const QFont& fonte = fonteCapaQuillon(10))
    {
        // Leaves 90 mm for the left text, from 20 to 110, and room for two middle texts of 20 mm
        // each before the amounts begin at 150. A third would run into the amounts.
        const qreal larguraEsquerda = kLarguraCapa - kColunaValorCapa - 40;
        // The left text alone can make the row taller; the middle and right texts stay on its
        // first line.
        const qreal altura = qMax(linhaCapaQuillon(fonte), alturaCapaQuillon(esquerda, fonte, larguraEsquerda));
        cabe(altura);
        report::TextItem& item = m_form.text(QRectF(kEsquerdaCapa, m_y, larguraEsquerda, altura), esquerda, fonte,
                                             Qt::AlignLeft | Qt::AlignTop);
        item.wrap = true;
        qreal x = kEsquerdaCapa + larguraEsquerda;
        for (const QString& m : meio) {
            m_form.text(QRectF(x, m_y, 20, linhaCapaQuillon(fonte)), m, fonte, Qt::AlignRight | Qt::AlignTop);
            x += 20;
        }
        m_form.text(QRectF(kEsquerdaCapa + kLarguraCapa - kColunaValorCapa, m_y, kColunaValorCapa, linhaCapaQuillon(fonte)),
                    direita, fonte, Qt::AlignRight | Qt::AlignTop);
        m_y += altura + 0.6;
    }
    void regua()
    {
        cabe(1.5);
        m_form.line(QPointF(kEsquerdaCapa, m_y), QPointF(kEsquerdaCapa + kLarguraCapa, m_y));
        m_y += 1.5;
    }

private:
    // A text that would reach the footer goes on a new sheet (a description
    // typed far beyond the note's 250 characters).
    void cabe(qreal altura)
    {
        // A text that ends exactly at 272 stays. At 268 a 10 pt line would end near 273.6, so it
        // moves whole to the next sheet; a text is not split between two.
        if (m_y + altura <= kFimCapa) return;
        // The footer has to be written before newPage, while the finished sheet is still the
        // current one.
        m_rodape();
        m_form.newPage();
        m_y = 20;
    }

    report::PositionedForm& m_form;
    qreal m_y;
    std::function<void()> m_rodape;
};

} // namespace

std::unique_ptr<report::PositionedForm> CapaQuillon(const ImpressaoCapa& c)
{
    const TextosCapaQuillon t = textosCapaQuillon(c.tipo, c.ingles);
    const LinhaCapa& l = c.linha;
    const bool honorarios = c.tipo == TipoCapa::Honorarios;
    const QString competencia = CompetenciaCapa(l.competencia, c.ingles);
    auto form = std::make_unique<report::PositionedForm>(s("Capa ") + l.ref);

    if (c.cabecalhoRodape && !c.empresa.logo.isNull()) form->image(QRectF(kEsquerdaCapa, 8, 60, 22), c.empresa.logo);
    // Holds c by reference and the form by plain pointer, which is enough because folha, its only
    // user, ends with this function.
    const auto rodape = [&c, f = form.get()] {
        // Without a footer the pages still break at the same height, so the body's layout does not
        // depend on this setting.
        if (!c.cabecalhoRodape || c.empresa.addressLine.isEmpty()) return;
        report::TextItem& item = f->text(QRectF(kEsquerdaCapa, 278, kLarguraCapa, 12), c.empresa.addressLine,
                                         fonteCapaQuillon(7), Qt::AlignHCenter | Qt::AlignTop);
        item.wrap = true;
    };
    // Starts at 34, just below the logo's lower edge at 30, and does so without a logo too, which
    // leaves room for paper with a printed heading.
    FolhaCapaQuillon folha(*form, 34, rodape);
    folha.texto(t.titulo + u' ' + competencia, fonteCapaQuillon(16, true), Qt::AlignRight);
    folha.espaco(2);
    folha.texto(s("Ref.: ") + l.ref + s("   ") + t.competencia + u' ' + competencia, fonteCapaQuillon(10, true));
    folha.espaco(3);

    folha.texto(l.razao, fonteCapaQuillon(10, true));
    if (!c.ingles) folha.texto(l.calcCpfcgc);
    // Empty parts are skipped because texto would reserve a whole line for an empty text.
    for (const QString& linha : {l.endereco, l.cidadeuf, l.cep})
        if (!linha.isEmpty()) folha.texto(linha);
    folha.espaco(2);
    // The English dates come ready as text from the row; only the Portuguese ones are formatted
    // here, day first.
    folha.texto(t.emissao + u' ' + (c.ingles ? l.emissaoIngles : l.emissao.toString(s("dd/MM/yyyy"))));
    if (c.contraApresentacao)
        folha.texto(t.contra);
    else
        folha.texto(t.vencimento + u' ' + (c.ingles ? l.vencimentoIngles : l.vencimento.toString(s("dd/MM/yyyy"))));
    folha.espaco(3);
    folha.texto(t.atencao + u' ' + l.contato, fonteCapaQuillon(10, true));
    folha.espaco(3);
    folha.texto(t.abertura);
    folha.espaco(4);

    const QFont negrito = fonteCapaQuillon(10, true);
    folha.colunas(t.servicos, {}, t.valor + s(" (") + l.moeda + u')', negrito);
    folha.regua();
    // The service line grows with the description; what follows moves down.
    folha.colunas(c.descricao, {}, valorCapaQuillon(l.valorOr));
    if (honorarios && c.exibeDesconto)
        folha.colunas(t.desconto, {}, entreParentesesCapa(valorCapaQuillon(l.descontoTotal)));
    // Like the discount, the retentions belong to the fee cover; an expenses cover prints neither,
    // whatever the switches say.
    if (honorarios && c.exibeRetencoes) {
        const struct {
            const char* nome;
            Currency aliquota, valor;
        } retencoes[] = {{"IRRF", l.alIrrf, l.irrf}, {"PIS", l.alPis, l.pis}, {"COFINS", l.alCofins, l.cofins},
                         {"CSLL", l.alCsll, l.csll}};
        // Prints all four taxes, also those with a zero amount, with the rate in the first middle
        // column and the amount at the right.
        for (const auto& r : retencoes)
            folha.colunas(QString::fromLatin1(r.nome), {entreParentesesCapa(valorCapaQuillon(r.aliquota) + u'%')},
                          entreParentesesCapa(valorCapaQuillon(r.valor)));
    }
    folha.regua();
    // The total has to agree with the lines shown above it. A fee cover that hides the retentions
    // prints totalComDesconto; one that shows them, and any cover of another kind, prints valor.
    const Currency total = !honorarios || c.exibeRetencoes ? l.valor : l.totalComDesconto;
    folha.colunas(t.total, {}, valorCapaQuillon(total), negrito);
    folha.espaco(6);

    // Each entry starts a line of its own: the Portuguese sentence is stored in two parts, the
    // English one in a single part that wraps.
    for (const QString& frase : t.pagamento) folha.texto(frase);
    folha.espaco(1);
    if (!c.bancoMemo.isEmpty()) folha.texto(c.bancoMemo);
    folha.espaco(6);
    folha.texto(t.fechamento);
    folha.espaco(4);
    folha.texto(t.saudacao);
    folha.espaco(10);
    folha.texto(c.empresa.name, negrito);
    folha.texto(c.indicacao);

    // Must come after the last text, or the final sheet would be left without its footer.
    folha.fecha();
    return form;
}

} // namespace lavrix::billing
