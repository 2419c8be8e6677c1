/*
 * Builds the printed invoices and receipts from one ImpressaoFatura, whose amounts arrive already
 * computed and are only formatted here. Each builder creates a DocumentoFatura, wraps it in a
 * FolhaFatura and writes header, body and closing lines in printing order, because the sheet's
 * cursor advances with each text and decides the page breaks. Optional texts are handed over
 * unchecked, since FolhaFatura skips empty ones. The credit line is written straight to the form
 * as the last step, and the caller then owns the returned document. The small functions after the
 * anonymous namespace compose single text lines and need no form.
 */
#include "billing/reports/layoutsfatura.h"

#include "billing/rules/ajusteimpressaofatura.h"

#include "core/routines/cpfcnpj.h"
#include "core/routines/extenso.h"
#include "platform/report/format.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>

namespace lavrix::billing {

namespace {

using ::lavrix::text::s;

// Millimetres on an A4 sheet: 15 at the left plus 180 of text leave 15 at the right of the 210.
// The flowing text breaks at 280, which keeps the strip below free for the credit line at 287.
constexpr qreal kEsquerda = 15;
constexpr qreal kLargura = 180;
constexpr qreal kFimFolha = 280;

// Sizes are in points, and FolhaFatura relies on it: its height estimates read pointSizeF(), which
// Qt returns as -1 for a font sized in pixels.
QFont fonteLayout(int pontos, bool negrito = false)
{
    QFont f(s("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// The sheet written from the top down: each call places its text below the
// previous one, starting a new sheet when the page is full.
class FolhaFatura {
public:
    // topo sets the start of the first page only; after a page break the cursor goes to 12.
    explicit FolhaFatura(report::PositionedForm& form, qreal topo = 12) : m_form(form), m_y(topo) {}

    qreal y() const { return m_y; }
    // There is no page check here: a gap that passes the limit takes effect when the next text
    // calls cabe.
    void espaco(qreal mm) { m_y += mm; }
    // One line (or a wrapped block) across the width.
    void texto(const QString& t, const QFont& fonte = fonteLayout(9), Qt::Alignment alinhamento = Qt::AlignLeft)
    {
        // An empty text takes neither height nor gap, so the lines below close up and callers can
        // pass optional texts as they are.
        if (t.isEmpty()) return;
        const qreal altura = alturaDe(t, fonte, kLargura);
        // Has to run before m_y is read for the rectangle, as it may start a page and reset the
        // cursor.
        cabe(altura);
        report::TextItem& item =
            m_form.text(QRectF(kEsquerda, m_y, kLargura, altura), t, fonte, alinhamento | Qt::AlignTop);
        item.wrap = true;
        m_y += altura + 0.8;
    }
    // A caption at the left and a value at the right of one line, and
    // optional blocks beside the value.
    void valor(const QString& rotulo, const QString& v, const QStringList& aoLado = {}, const QFont& fonte = fonteLayout(9))
    {
        // The row is as high as its tallest block. Blocks are measured at 18 mm, the narrowest of
        // the text columns, so the wider columns need no more than was reserved. At 8 points that
        // is about 12 characters a line, and a 20-character name reserves two lines. The arrow's
        // own 8 mm still hold its four or five characters.
        qreal altura = linhaDe(fonte);
        for (const QString& bloco : aoLado) altura = qMax(altura, alturaDe(bloco, fonteLayout(8), 18));
        cabe(altura);
        m_form.text(QRectF(kEsquerda, m_y, 78, linhaDe(fonte)), rotulo, fonte);
        m_form.text(QRectF(kEsquerda + 78, m_y, 32, linhaDe(fonte)), v, fonte, Qt::AlignRight | Qt::AlignVCenter);
        // The arrow, then the names, rates and amounts of the retention lines.
        static constexpr qreal larguras[] = {8, 20, 18, 22};
        // 112 skips the caption (78), the value (32) and a 2 mm gap. From 127 the four widths add
        // up to 68 and end at 195, the right edge of the text, so widening one column means
        // narrowing another.
        qreal x = kEsquerda + 112;
        for (int i = 0; i < aoLado.size() && i < 4; ++i) {
            const qreal w = larguras[i];
            if (!aoLado[i].isEmpty()) {
                report::TextItem& item = m_form.text(QRectF(x, m_y, w, alturaDe(aoLado[i], fonteLayout(8), w)), aoLado[i],
                                                     fonteLayout(8), Qt::AlignLeft | Qt::AlignTop);
                item.wrap = true;
            }
            // Advances for an empty block too, so the blocks after it keep their columns.
            x += w;
        }
        m_y += altura + 0.8;
    }
    // Placed at absolute coordinates; the cursor stays where it is.
    void imagem(const QRectF& r, const QImage& i) { m_form.image(r, i); }

private:
    // Estimated line height in mm: 0.3528 mm per point, times 1.35 for the line spacing. 9 points
    // give about 4.29 mm.
    static qreal linhaDe(const QFont& f) { return f.pointSizeF() * 0.3528 * 1.35; }
    static qreal alturaDe(const QString& t, const QFont& f, qreal largura)
    {
        // Characters are estimated at 0.52 of the font size, not measured. At 9 points over 180 mm
        // that is about 109 a line, so 250 characters take 3 lines, about 12.9 mm. The lower limit
        // of 1 keeps the division usable for very narrow columns.
        const qreal porLinha = qMax<qreal>(1, largura / (f.pointSizeF() * 0.3528 * 0.52));
        int linhas = 0;
        // Each part between line breaks is rounded up to whole lines by itself, and an empty part
        // still counts as one, so blank lines keep their height.
        for (const QString& parte : t.split(QLatin1Char('\n')))
            linhas += qMax(1, int((parte.size() + porLinha - 1) / porLinha));
        return linhas * linhaDe(f);
    }
    // Makes room for a block before it is placed. A block moves whole to the next page and is not
    // split; one that ends exactly at 280 still fits.
    void cabe(qreal altura)
    {
        if (m_y + altura <= kFimFolha) return;
        m_form.newPage();
        m_y = 12;
    }

    // Borrowed, not owned: the form has to live for as long as the sheet is written to.
    report::PositionedForm& m_form;
    qreal m_y;
};

// The prefix is joined without a separator, so callers pass it with its trailing blank, as in "R$
// ".
QString dinheiroLayout(Currency v, const QString& prefixo)
{
    return prefixo + report::formatValue(QVariant::fromValue(v), s("#,##0.00"));
}

QString clienteImpressoLayout(const ImpressaoFatura& f) { return f.contaIdentificadora ? f.campos.extCliente : f.linha.razao; }

// Shared by the Portuguese invoices and the fee receipt. The English invoice has its own test, on
// exibirImpostos, because this one rejects any row marked ingles.
bool imprimeRetencaoLayout(const ImpressaoFatura& f)
{
    return f.campos.valorRet > Currency() && !f.ingles && !f.semRetencao;
}

// Entry n of each list falls on line n of its block, which lines up name, rate and amount as long
// as no entry wraps. Callers prepend the arrow, and that shifts these three into the 20, 18 and 22
// mm columns of FolhaFatura::valor.
QStringList blocosRetencaoLayout(const ImpressaoFatura& f)
{
    const QString junta = s("\n");
    return {f.retencoes.nomes.join(junta), f.retencoes.aliquotas.join(junta), f.retencoes.valores.join(junta)};
}

// Logo, firm name, title, document number and the print time.
void cabecalhoLayout(FolhaFatura& folha, const ImpressaoFatura& f, const QString& titulo, const QString& impresso)
{
    const EmpresaFatura& e = f.empresa;
    // The logo takes no room in the flow, so posicaoLogo itself has to keep it clear of the
    // centred lines.
    if (e.usoLogo != 0 && !e.logo.isNull()) folha.imagem(e.posicaoLogo, e.logo);
    if (e.usoLogo != 2) folha.texto(e.nome, fonteLayout(12, true), Qt::AlignHCenter);
    folha.texto(titulo, fonteLayout(14, true), Qt::AlignHCenter);
    folha.texto(f.linha.numdoc, fonteLayout(10, true), Qt::AlignRight);
    folha.texto(impresso, fonteLayout(7), Qt::AlignRight);
    folha.espaco(4);
}

QString impressoEmLayout(const ImpressaoFatura& f, const QString& rotulo)
{
    return rotulo + f.impressoEm.toString(s("dd/MM/yyyy hh:mm:ss"));
}

// Firm name, CNPJ line and footer line.
void assinaturaLayout(FolhaFatura& folha, const ImpressaoFatura& f, bool cnpjMesmoRemovido = false, bool comCnpj = true)
{
    const EmpresaFatura& e = f.empresa;
    folha.espaco(8);
    folha.texto(e.nome, fonteLayout(10, true), Qt::AlignHCenter);
    if (comCnpj) {
        QString cnpj;
        // With the unit's footer, removerCnpj alone decides and cnpjMesmoRemovido has no effect;
        // with the firm's own footer, cnpjMesmoRemovido overrides the removal. The cut at 26
        // leaves a punctuated CNPJ whole: 6 characters of caption plus 18 make 24. If no branch
        // fills the text, the line takes no space.
        if (e.rodapeUnidade)
            cnpj = e.removerCnpj ? QString() : s("CNPJ: ") + e.cnpjUnidade;
        else if (!e.removerCnpj || cnpjMesmoRemovido)
            cnpj = (s("CNPJ: ") + e.cnpj).left(26);
        folha.texto(cnpj, fonteLayout(8), Qt::AlignHCenter);
    }
    folha.texto(e.rodapeUnidade ? e.rodapeDaUnidade : e.rodape, fonteLayout(7), Qt::AlignHCenter);
}

void enderecoClienteLayout(FolhaFatura& folha, const LinhaFaturaCpr& l, bool cobranca)
{
    if (cobranca) {
        folha.texto(LinhaEnderecoFatura(l.cobEndereco, l.cobNumero, l.cobComplemento, l.cobBairro));
        // Trimming turns three empty parts into an empty text, which prints no line. An empty part
        // in the middle leaves its separators, so a missing state puts four blanks between city
        // and postal code.
        folha.texto(QStringList{l.cobCidade, l.cobUF, l.cobCep}.join(s("  ")).trimmed());
    } else {
        folha.texto(LinhaEnderecoFatura(l.endereco, l.numero, l.complemento, l.bairro));
        folha.texto(QStringList{l.cidade, l.uf, l.cep}.join(s("  ")).trimmed());
    }
}

// Gathers what the payment sentences need, for both the Portuguese and the English invoice. A
// field added to DadosPagamento keeps its default until it is also copied here.
DadosPagamento dadosPagamentoLayout(const ImpressaoFatura& f)
{
    DadosPagamento d;
    d.forma = f.pagamento;
    d.perfil = f.perfil;
    d.empresa = f.empresa.nome;
    d.telefone = f.empresa.telefone;
    d.fax = f.empresa.fax;
    d.email = f.empresa.email;
    d.ramal = f.empresa.ramal;
    d.cidade = f.empresa.cidade;
    d.uf = f.empresa.uf;
    d.formaAviso = f.formaAviso;
    d.bancoDeposito = f.bancoDeposito;
    d.bancoAtual = f.bancoAtual;
    return d;
}

std::unique_ptr<DocumentoFatura> novaFolhaLayout(const QString& titulo, const ImpressaoFatura& f, bool bordaCurta = false)
{
    auto d = std::make_unique<DocumentoFatura>(titulo);
    d->duplex = f.frenteVerso;
    // The short edge only has a meaning on two-sided printing, so it is never set without duplex.
    d->duplexBordaCurta = bordaCurta && f.frenteVerso;
    return d;
}

void rodapeCreditoLayout(report::PositionedForm& form)
{
    // Lies below the 280 limit, where flowing text does not start, and bypasses the cursor. Since
    // the builders call it last, it goes on the page that is current when the text ends.
    form.text(QRectF(kEsquerda, 287, kLargura, 4), s("Emitido pelo Lavrix"), fonteLayout(6), Qt::AlignRight | Qt::AlignVCenter);
}

// The receipts' value block, payer and amount in words.
void reciboLayout(FolhaFatura& folha, const ImpressaoFatura& f, bool despesas)
{
    const LinhaFaturaCpr& l = f.linha;
    const CamposFatura& c = f.campos;
    const QString moeda = l.moeda + s(" ");
    int largura = 1000;
    // The expense receipt shows the row's own value on a single line, without discount, retention
    // or total.
    if (despesas) {
        folha.valor(s("Despesas ............................................................."), dinheiroLayout(l.valor, moeda));
    } else {
        // A simple receipt keeps only the total; the full one shows the gross value first, then
        // discount and retention when they are above zero.
        if (!f.reciboSimples) {
            folha.valor(f.textos.descricaoCabecalho, dinheiroLayout(c.valorFat, moeda));
            if (c.descontoVal > Currency())
                folha.valor(s("Desconto    .........................................................."),
                            dinheiroLayout(c.descontoVal, moeda));
            if (imprimeRetencaoLayout(f)) {
                QStringList blocos = blocosRetencaoLayout(f);
                blocos.prepend(s("--->"));
                folha.valor(s("Total Retido ................................................"),
                            dinheiroLayout(c.valorRet, moeda), blocos);
            }
        }
        folha.valor(s("Total a pagar................................................"), dinheiroLayout(c.valorLiq, moeda));
    }
    folha.espaco(4);
    folha.texto(s("Recebemos de : ") + l.razao, fonteLayout(9, true));
    if (!despesas) {
        folha.texto(LinhaEnderecoFatura(l.endereco, l.numero, l.complemento, l.bairro));
        folha.texto(QStringList{l.cidade, l.uf}.join(s("  ")).trimmed());
    }
    folha.texto(LinhaCpfCnpjFatura(l));
    folha.texto(s("A quantia supra referida de : ") + dinheiroLayout(despesas ? l.valor : c.valorLiq, moeda));
    folha.texto(core::ValorPorExtenso(largura, s("REAL"), s("REAIS"), c.valorLiq), fonteLayout(9, true));
    folha.espaco(3);
    folha.texto(f.observacao);
    folha.espaco(3);
    folha.texto(s("Este recibo só terá valor após a quitação da fatura."));
    folha.espaco(6);
    // 50 characters of city plus the 39 of the blanks to fill in make 89, so the outer cut never
    // removes part of the date line. Lengthening the blanks means raising the 89 as well.
    folha.texto((f.empresa.cidade.left(50) + s(" _____  de ________________ de _______.")).left(89));
}

} // namespace

QString LinhaCpfCnpjFatura(const LinhaFaturaCpr& l)
{
    if (l.ing) return {};
    const QString formatado = core::FormataCPFCNPJFixo(l.cliente, true);
    // A punctuated CPF has 14 characters and a CNPJ 18, so the length tells them apart once the
    // padding is trimmed. pessoaFisica forces the CPF caption whatever the length.
    const bool cpf = l.pessoaFisica || formatado.trimmed().size() == 14;
    return (cpf ? s("CPF : ") : s("CNPJ : ")) + formatado.trimmed();
}

QString LinhaReferenteRecibo(const QString& textoRecibo)
{
    const QString texto = textoRecibo.trimmed();
    // Compared after trimming and without regard to case, so "  Referente a honorários" comes back
    // as "Referente a honorários", while "honorários" becomes "referente a honorários".
    if (texto.startsWith(s("referente a"), Qt::CaseInsensitive)) return texto;
    return s("referente a ") + texto;
}

QString DocumentoClienteRecibo(const QString& codigo) { return core::FormataCPFCNPJFixo(codigo, true).trimmed(); }

QString LinhaEnderecoFatura(const QString& endereco, const QString& numero, const QString& complemento,
                            const QString& bairro)
{
    // Each part brings its own trailing blank and the final trim removes the outer ones. "Rua A",
    // "10", no complement and "Centro" give "Rua A 10  - Centro", with two blanks before the dash;
    // a district alone gives "- Centro".
    QString t;
    if (!endereco.isEmpty()) t += endereco + s(" ");
    if (!numero.isEmpty()) t += numero + s(" ");
    if (!complemento.isEmpty()) t += complemento + s(" ");
    if (!bairro.isEmpty()) t += s(" - ") + bairro + s(" ");
    return t.trimmed();
}

std::unique_ptr<DocumentoFatura> QuickRep1(const ImpressaoFatura& f)
{
    auto form = novaFolhaLayout(f.textos.tituloDocumento, f);
    FolhaFatura folha(*form);
    const LinhaFaturaCpr& l = f.linha;
    const CamposFatura& c = f.campos;
    const QString perfil = f.perfil;
    cabecalhoLayout(folha, f, f.textos.tituloDocumento, impressoEmLayout(f, s("Impresso em ")));

    folha.texto(s("A ") + clienteImpressoLayout(f), fonteLayout(10, true));
    folha.texto(s("At.: ") + l.contato);
    enderecoClienteLayout(folha, l, f.empresa.enderecoCobranca);
    folha.texto(LinhaCpfCnpjFatura(l));
    folha.texto(QStringList{l.inscricao, l.inscricaoM}.join(s("   ")).trimmed());
    folha.espaco(4);

    const QString moedaSoma = l.moeda + s(" ");
    // The gross value is printed only together with a discount; otherwise the reader sees just the
    // amounts below.
    if (c.descontoVal > Currency()) {
        folha.valor(f.textos.descricaoCabecalho, dinheiroLayout(c.valorFat, moedaSoma));
        folha.valor(s("Desconto...................................................."), dinheiroLayout(c.descontoVal, moedaSoma));
    }
    if (imprimeRetencaoLayout(f)) {
        QStringList blocos = blocosRetencaoLayout(f);
        blocos.prepend(s("--->"));
        // For expenses only the caption is blank; the retained value and its blocks still print in
        // their columns.
        folha.valor(f.despesas ? QString() : s("Total Retido ................................................"),
                    dinheiroLayout(c.valorRet, moedaSoma), blocos);
    }
    folha.valor(s("Total a pagar................................................"), dinheiroLayout(c.valorLiq, moedaSoma),
                {}, fonteLayout(10, true));
    if (f.issqn) {
        folha.texto(s("ISSQN recolhido por número de profissionais liberais conforme legislação em vigor."));
        folha.texto(s("Dispensado de retenção."));
    }
    folha.espaco(2);
    folha.texto(s("Vencimento : ") + (f.aVista ? s("À Vista") : l.dtVencim.toString(s("dd/MM/yyyy"))),
                fonteLayout(10, true));
    folha.espaco(4);

    // SemCarta drops the whole letter, including the observation and the payment sentence; the
    // note below and the signature remain.
    if (!TemAjusteImpressaoFatura(perfil, DiferencaImpressaoFatura::SemCarta)) {
        folha.texto(s("Prezados Senhores,"));
        // Stops in mid-sentence: f.textos.referente, printed next on its own line, has to continue
        // it.
        QString abertura = s("Com a presente, estamos remetendo a V. Sas., para seu conhecimento e exame, nossa fatura relativa");
        // 8 is the length of "a V. Sas", so the rest of the sentence is kept. The search needs
        // that exact phrase in the opening; changing its wording or spacing means changing this
        // line too.
        if (TemAjusteImpressaoFatura(perfil, DiferencaImpressaoFatura::CrasesDrovin)) abertura.replace(abertura.indexOf(s("a V. Sas")), 8, s("à V. Sas"));
        folha.texto(abertura);
        folha.texto(f.textos.referente);
        folha.texto(f.observacao, TemAjusteImpressaoFatura(perfil, DiferencaImpressaoFatura::ObservacaoTamanhoLayout) ? fonteLayout(9)
                                                                                                   : fonteLayout(10));
        folha.espaco(2);
        folha.texto(FrasePagamento(dadosPagamentoLayout(f)));
        folha.espaco(2);
        folha.texto(TemAjusteImpressaoFatura(perfil, DiferencaImpressaoFatura::AcordoPellor)
                        ? s("Estando V. Sas. de acordo, solicitamos o pagamento do respectivo valor até a data indicada.")
                        : s("Estando V. Sas. acordes, solicitamos o pagamento do respectivo valor até a data indicada."));
        folha.texto(f.obsCliente);
        folha.texto(s("Contra o pagamento da referente fatura, será emitido o recibo competente."));
    }
    // The note is about retention by companies, so an individual client does not get it even under
    // this profile.
    if (TemAjusteImpressaoFatura(perfil, DiferencaImpressaoFatura::Zeph) && !l.pessoaFisica) {
        folha.texto(f.empresa.notaCofins, fonteLayout(7));
        folha.texto(s("OBS.: É dispensada a retenção do CSLL, PIS e COFINS para pagamentos de valor igual ou inferior a "
                      "R$5.000,00 (cinco mil reais). Artigo 31, §3º da Lei nº 10.833/2003, com a redação dada pelo "
                      "artigo 5º da Lei nº 10.925/2004."),
                    fonteLayout(7));
    }
    assinaturaLayout(folha, f);
    rodapeCreditoLayout(*form);
    return form;
}

std::unique_ptr<DocumentoFatura> QuickRep4(const ImpressaoFatura& f)
{
    auto form = novaFolhaLayout(s("Invoice"), f);
    FolhaFatura folha(*form);
    const LinhaFaturaCpr& l = f.linha;
    const CamposFatura& c = f.campos;
    cabecalhoLayout(folha, f, s("Invoice"), impressoEmLayout(f, s("Printed: ")));

    folha.texto(s("To: ") + clienteImpressoLayout(f), fonteLayout(10, true));
    folha.texto(s("Att.: ") + l.contato);
    enderecoClienteLayout(folha, l, f.empresa.enderecoCobranca);
    folha.espaco(3);
    folha.texto(s("Re. : ") + f.observacao);
    folha.espaco(3);
    folha.texto(f.despesas ? s("BILL FOR EXPENSES")
                           : (f.empresa.prestadora ? s("BILL FOR SERVICES") : s("BILL FOR LEGAL SERVICES")),
                fonteLayout(12, true), Qt::AlignHCenter);
    folha.texto(s("Due Date :  ") + c.vencIngles, fonteLayout(10, true));
    folha.espaco(3);
    const QString moeda = l.moeda + s(" ");
    if (c.descontoVal > Currency()) {
        folha.valor(f.despesas ? s("For expenses incurred, as per enclosed report "
                                   "........................................................")
                               : s("For professional services rendered and posted, as per enclosed report ......"),
                    dinheiroLayout(c.valorFat, moeda));
        folha.valor(s("Discount    ..........................................................................................."),
                    dinheiroLayout(c.descontoVal, moeda));
    }
    QStringList blocos;
    // The English invoice has no line for the retained total: the blocks stand beside the final
    // total, and an empty list leaves that row with caption and value alone.
    if (c.valorRet > Currency() && f.exibirImpostos) {
        blocos = blocosRetencaoLayout(f);
        blocos.prepend(s("--->"));
    }
    folha.valor(f.despesas ? s("TOTAL EXPENSES  ......................................................................................")
                           : s("TOTAL FEES ..........................................................................................."),
                dinheiroLayout(c.valorLiq, moeda), blocos, fonteLayout(10, true));
    folha.espaco(4);
    folha.texto(FrasePagamentoIngles(dadosPagamentoLayout(f)));
    folha.espaco(6);
    folha.texto(s("Very truly yours ,"));
    // The last argument suppresses the CNPJ line, so the one before it plays no part here.
    assinaturaLayout(folha, f, false, false);
    rodapeCreditoLayout(*form);
    return form;
}

std::unique_ptr<DocumentoFatura> QuickRep2(const ImpressaoFatura& f)
{
    auto form = novaFolhaLayout(f.textos.tituloRecibo, f);
    FolhaFatura folha(*form);
    // The receipts are stamped with this machine's clock at the moment of building, whereas the
    // invoices print f.impressoEm.
    cabecalhoLayout(folha, f, f.textos.tituloRecibo,
              s("Impresso em: ") + QDateTime::currentDateTime().toString(s("dd/MM/yyyy hh:mm:ss")));
    reciboLayout(folha, f, false);
    assinaturaLayout(folha, f);
    rodapeCreditoLayout(*form);
    return form;
}

std::unique_ptr<DocumentoFatura> QuickRep3(const ImpressaoFatura& f)
{
    auto form = novaFolhaLayout(s("Recibo de Despesas"), f);
    FolhaFatura folha(*form);
    cabecalhoLayout(folha, f, s("Recibo de Despesas"),
              s("Impresso em: ") + QDateTime::currentDateTime().toString(s("dd/MM/yyyy hh:mm:ss")));
    reciboLayout(folha, f, true);
    // true prints the firm's CNPJ even when removerCnpj is set, unlike on the fee receipt.
    assinaturaLayout(folha, f, true);
    rodapeCreditoLayout(*form);
    return form;
}

std::unique_ptr<DocumentoFatura> repOrvane(const ImpressaoFatura& f)
{
    auto form = novaFolhaLayout(s("FATURA"), f, true);
    // Starts lower than the other layouts and skips cabecalhoLayout: the identity lines from
    // EmpresaFatura take the place of logo and firm name.
    FolhaFatura folha(*form, 25.4);
    const LinhaFaturaCpr& l = f.linha;
    const CamposFatura& c = f.campos;
    // Fixed prefix: this layout does not read the row's currency.
    const QString rs = s("R$ ");
    for (const QString& linha : f.empresa.identidadeLayout) folha.texto(linha, fonteLayout(9, true));
    folha.texto(s("FATURA Nº ") + l.numdoc, fonteLayout(12, true), Qt::AlignRight);
    folha.texto(s("Emissão: ") + f.dataDocumento.toString(s("dd/MM/yyyy")), fonteLayout(9), Qt::AlignRight);
    folha.espaco(4);
    folha.texto(l.razao, fonteLayout(10, true));
    folha.texto(l.endereco);
    // The caption makes the text non-empty, so this line and the captioned ones after it print
    // even when the field is empty.
    folha.texto(s("Bairro: ") + l.bairro);
    folha.texto(s("Cidade ") + l.cidade);
    folha.texto(s("Estado: ") + l.uf);
    folha.texto(s("CNPJ: ") + core::FormataCPFCNPJFixo(l.cliente, true).trimmed());
    folha.espaco(3);
    folha.valor(s("Honorários Advocatícios................................................."), dinheiroLayout(c.valorFat, rs));
    if (imprimeRetencaoLayout(f)) {
        QStringList blocos = blocosRetencaoLayout(f);
        blocos.prepend(s("---->"));
        folha.valor(s("Total retido........................................................................"),
                    dinheiroLayout(c.valorRet, rs), blocos);
    }
    folha.valor(s("Total a pagar....................................................................."),
                dinheiroLayout(c.valorLiq, rs), {}, fonteLayout(10, true));
    folha.texto(s("Vencimento: ") + l.dtVencim.toString(s("dd/MM/yyyy")));
    folha.espaco(3);
    folha.texto(s("Prezados Senhores,"));
    folha.texto(s("Com a presente, estamos remetendo a V.Sas., para conhecimento e exame, nossa fatura relativa aos "
                  "honorários advocatícios devidos em virtude de:"));
    // The observation comes from CamposFatura here, not from f.observacao as in the other layouts.
    folha.texto(c.calcObservacao);
    folha.espaco(4);
    folha.texto(s("Estando V.Sas. acordes, solicitamos o pagamento do respectivo valor até a data de vencimento indicada."));
    folha.texto(s("O pagamento poderá ser feito via boleto em qualquer agência bancária até o vencimento, após somente "
                  "nas agências do Banco Real."));
    folha.texto(f.empresa.notaRodapeLayout, fonteLayout(6));
    rodapeCreditoLayout(*form);
    return form;
}

} // namespace lavrix::billing
