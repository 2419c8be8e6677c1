#include "bankslips/reports/layoutboleto.h"

#include "bankslips/reports/barrasinterleaved.h"
#include "core/routines/cpfcnpj.h"
#include "platform/text/texthelpers.h"

#include <QDir>
#include <QFileInfo>

namespace lavrix::bankslips {

namespace layoutboleto {
using text::s;

QFont fonte(qreal pontos, bool negrito = false)
{
    QFont f(s("Arial"));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

QString data(const QDate& d) { return d.isValid() ? d.toString(s("dd/MM/yyyy")) : QString(); }
QString valor(Currency v) { return v.toBr(2); }

QString enderecoLinha(const Endereco& e)
{
    QStringList partes;
    QString rua = e.logradouro.trimmed();
    if (!e.numero.trimmed().isEmpty()) rua += s(", ") + e.numero.trimmed();
    if (!e.complemento.trimmed().isEmpty()) rua += s(" ") + e.complemento.trimmed();
    if (!rua.isEmpty()) partes << rua;
    if (!e.bairro.trimmed().isEmpty()) partes << e.bairro.trimmed();
    QString cidade = e.cidade.trimmed();
    if (!e.uf.trimmed().isEmpty()) cidade += (cidade.isEmpty() ? QString() : s("/")) + e.uf.trimmed();
    if (!cidade.isEmpty()) partes << cidade;
    if (!e.cep.trimmed().isEmpty()) partes << s("CEP: ") + e.cep.trimmed();
    return partes.join(s(" - "));
}

QString beneficiario(const Cedente& c)
{
    const QString doc = c.cpfCnpj.trimmed().isEmpty() ? QString() : s(" - CNPJ/CPF: ") + core::FormataCPFCNPJ(c.cpfCnpj);
    return c.nome + doc;
}

// The sizes of one layout: row height, instruction block height, fonts.
struct Medidas {
    qreal linha = 8;
    qreal instrucoes = 40;
    qreal logo = 40;
    qreal rotulo = 5.5;
    qreal texto = 8;
    qreal linhaDigitavel = 10.5;
};

class Desenho {
public:
    Desenho(report::PositionedForm& f, const RegrasBanco& r, const QImage& logo, QString* erro)
        : form(f), regras(r), m_logo(logo), m_erro(erro)
    {
    }

    // A field: its frame, the caption at the top, the value below.
    void campo(qreal x, qreal y, qreal w, qreal h, const QString& rotulo, const QString& conteudo,
               Qt::Alignment alinhamento = Qt::AlignLeft, bool negrito = false)
    {
        form.box(QRectF(x, y, w, h), 0.2);
        form.text(QRectF(x + 0.8, y + 0.2, w - 1.6, m.rotulo * 0.45), rotulo, fonte(m.rotulo), Qt::AlignLeft | Qt::AlignVCenter);
        if (!conteudo.isEmpty())
            form.text(QRectF(x + 0.8, y + h - m.texto * 0.5 - 0.6, w - 1.6, m.texto * 0.45), conteudo, fonte(m.texto, negrito),
                      alinhamento | Qt::AlignVCenter);
    }

    // Logo, bank code and, when given, the typeable line (or a title).
    void cabecalho(qreal x, qreal y, qreal w, const QString& direita, bool linhaDigitavel)
    {
        const qreal h = 9;
        if (!m_logo.isNull()) form.image(QRectF(x, y + 0.5, m.logo - 2, h - 1.5), m_logo);
        else form.text(QRectF(x, y, m.logo - 1, h - 1), regras.nome(), fonte(8, true), Qt::AlignLeft | Qt::AlignBottom);
        form.line(QPointF(x + m.logo, y + 1.5), QPointF(x + m.logo, y + h), 0.5);
        form.text(QRectF(x + m.logo, y, 20, h - 0.5), CodigoBancoImpresso(regras.numero()), fonte(13, true),
                  Qt::AlignHCenter | Qt::AlignBottom);
        form.line(QPointF(x + m.logo + 20, y + 1.5), QPointF(x + m.logo + 20, y + h), 0.5);
        form.text(QRectF(x + m.logo + 21, y, w - m.logo - 21, h - 0.5), direita,
                  fonte(linhaDigitavel ? m.linhaDigitavel : 9, true), Qt::AlignRight | Qt::AlignBottom);
        form.line(QPointF(x, y + h), QPointF(x + w, y + h), 0.5);
    }

    void corte(qreal x1, qreal y, qreal x2)
    {
        for (qreal xi = x1; xi < x2; xi += 2) form.line(QPointF(xi, y), QPointF(std::min(xi + 1, x2), y), 0.15);
    }

    void corteVertical(qreal x, qreal y1, qreal y2)
    {
        for (qreal yi = y1; yi < y2; yi += 2) form.line(QPointF(x, yi), QPointF(x, std::min(yi + 1, y2)), 0.15);
    }

    // The payer's receipt of the standard layouts; its height.
    qreal recibo(const FichaBoleto& f, qreal x, qreal y, qreal w)
    {
        const Titulo& t = f.titulo;
        cabecalho(x, y, w, f.codigo44.linhaDigitavel, true);
        qreal yy = y + 9;
        const qreal c1 = w * 0.5, c2 = w * 0.25;
        campo(x, yy, c1, m.linha, s("Beneficiário"), beneficiario(f.cedente));
        campo(x + c1, yy, c2, m.linha, s("Agência/Código do Beneficiário"), regras.agenciaCodigoCedente(f.cedente), Qt::AlignRight);
        campo(x + c1 + c2, yy, c2, m.linha, s("Vencimento"), data(t.vencimento), Qt::AlignRight, true);
        yy += m.linha;
        campo(x, yy, c1, m.linha, s("Pagador"), t.sacado.nome);
        campo(x + c1, yy, c2, m.linha, s("Nosso Número"), f.codigo44.nossoNumeroImpresso, Qt::AlignRight);
        campo(x + c1 + c2, yy, c2, m.linha, s("(=) Valor do Documento"), valor(t.valorDocumento), Qt::AlignRight, true);
        yy += m.linha;
        campo(x, yy, c2, m.linha, s("Nº do Documento"), t.numeroDocumento);
        campo(x + c2, yy, c2, m.linha, s("Data do Documento"), data(t.dataDocumento));
        campo(x + 2 * c2, yy, c2, m.linha, s("Espécie"), s("R$"));
        campo(x + 3 * c2, yy, c2, m.linha, s("(=) Valor Cobrado"), QString(), Qt::AlignRight);
        yy += m.linha;
        form.text(QRectF(x + w - 90, yy + 0.5, 90, 4), s("Autenticação Mecânica - Recibo do Pagador"), fonte(6),
                  Qt::AlignRight | Qt::AlignVCenter);
        return yy + 5 - y;
    }

    // The delivery receipt of layout "02"; its height.
    qreal entrega(const FichaBoleto& f, qreal x, qreal y, qreal w)
    {
        const Titulo& t = f.titulo;
        cabecalho(x, y, w, s("Comprovante de Entrega"), false);
        qreal yy = y + 9;
        const qreal c1 = w * 0.5, c2 = w * 0.25;
        campo(x, yy, c1, m.linha, s("Beneficiário"), f.cedente.nome);
        campo(x + c1, yy, c2, m.linha, s("Nosso Número"), f.codigo44.nossoNumeroImpresso, Qt::AlignRight);
        campo(x + c1 + c2, yy, c2, m.linha, s("Vencimento"), data(t.vencimento), Qt::AlignRight);
        yy += m.linha;
        campo(x, yy, c1, m.linha, s("Pagador"), t.sacado.nome);
        campo(x + c1, yy, c2, m.linha, s("Nº do Documento"), t.numeroDocumento, Qt::AlignRight);
        campo(x + c1 + c2, yy, c2, m.linha, s("(=) Valor do Documento"), valor(t.valorDocumento), Qt::AlignRight);
        yy += m.linha;
        campo(x, yy, c1, m.linha, s("Recebi(emos) o boleto com as características acima"), QString());
        campo(x + c1, yy, c2, m.linha, s("Data"), QString());
        campo(x + c1 + c2, yy, c2, m.linha, s("Assinatura"), QString());
        return yy + m.linha - y;
    }

    // The payment book's stub; its height.
    qreal canhoto(const FichaBoleto& f, qreal x, qreal y, qreal w)
    {
        const Titulo& t = f.titulo;
        form.text(QRectF(x, y, w, 4.5), CodigoBancoImpresso(regras.numero()) + s("  ") + regras.nome(), fonte(7, true));
        form.text(QRectF(x, y + 4.5, w, 4), s("Recibo do Pagador"), fonte(6));
        qreal yy = y + 9;
        const QList<std::pair<QString, QString>> campos = {
            {s("Vencimento"), data(t.vencimento)},
            {s("Agência/Código do Beneficiário"), regras.agenciaCodigoCedente(f.cedente)},
            {s("Nosso Número"), f.codigo44.nossoNumeroImpresso},
            {s("Nº do Documento"), t.numeroDocumento},
            {s("(=) Valor do Documento"), valor(t.valorDocumento)},
            {s("(-) Desconto / Abatimento"), f.descontoImpresso},
            {s("(+) Mora / Multa"), QString()},
            {s("(=) Valor Cobrado"), QString()},
            {s("Pagador"), t.sacado.nome},
        };
        for (const auto& [rotulo, conteudo] : campos) {
            campo(x, yy, w, m.linha, rotulo, conteudo, Qt::AlignRight);
            yy += m.linha;
        }
        return yy - y;
    }

    // The compensation slip; its height.
    qreal ficha(const FichaBoleto& f, qreal x, qreal y, qreal w)
    {
        const Titulo& t = f.titulo;
        cabecalho(x, y, w, f.codigo44.linhaDigitavel, true);
        const qreal rc = w * 0.26, lw = w - rc;
        qreal yy = y + 9;
        campo(x, yy, lw, m.linha, s("Local de Pagamento"), t.localPagamento);
        campo(x + lw, yy, rc, m.linha, s("Vencimento"), data(t.vencimento), Qt::AlignRight, true);
        yy += m.linha;

        const qreal hb = m.linha + 3;
        form.box(QRectF(x, yy, lw, hb), 0.2);
        form.text(QRectF(x + 0.8, yy + 0.2, lw - 1.6, m.rotulo * 0.45), s("Beneficiário"), fonte(m.rotulo));
        form.text(QRectF(x + 0.8, yy + m.rotulo * 0.45 + 0.6, lw - 1.6, m.texto * 0.42), beneficiario(f.cedente), fonte(m.texto));
        form.text(QRectF(x + 0.8, yy + m.rotulo * 0.45 + 0.8 + m.texto * 0.42, lw - 1.6, m.texto * 0.42),
                  enderecoLinha(f.cedente.endereco), fonte(m.texto - 1));
        campo(x + lw, yy, rc, hb, s("Agência/Código do Beneficiário"), regras.agenciaCodigoCedente(f.cedente), Qt::AlignRight);
        yy += hb;

        const qreal cols[] = {0.2, 0.25, 0.15, 0.12, 0.28};
        const QString rotulos1[] = {s("Data do Documento"), s("Nº do Documento"), s("Espécie Doc."), s("Aceite"),
                                    s("Data do Processamento")};
        const QString valores1[] = {data(t.dataDocumento), t.numeroDocumento, t.especie, t.aceite ? s("S") : s("N"),
                                    data(t.dataProcessamento)};
        const QString rotulos2[] = {s("Uso do Banco"), s("Carteira"), s("Espécie"), s("Quantidade"), s("Valor")};
        const QString valores2[] = {f.usoBanco, regras.normalizaCarteira(t.carteira), s("R$"), QString(), QString()};
        qreal cx = x;
        for (int i = 0; i < 5; ++i) {
            campo(cx, yy, lw * cols[i], m.linha, rotulos1[i], valores1[i]);
            campo(cx, yy + m.linha, lw * cols[i], m.linha, rotulos2[i], valores2[i]);
            cx += lw * cols[i];
        }
        campo(x + lw, yy, rc, m.linha, s("Nosso Número"), f.codigo44.nossoNumeroImpresso, Qt::AlignRight);
        campo(x + lw, yy + m.linha, rc, m.linha, s("(=) Valor do Documento"), valor(t.valorDocumento), Qt::AlignRight, true);
        yy += 2 * m.linha;

        form.box(QRectF(x, yy, lw, m.instrucoes), 0.2);
        form.text(QRectF(x + 0.8, yy + 0.2, lw - 1.6, m.rotulo * 0.45), s("Instruções (Texto de responsabilidade do beneficiário)"),
                  fonte(m.rotulo));
        const qreal passo = m.texto * 0.45;
        qreal yi = yy + m.rotulo * 0.45 + 1;
        for (const QString& l : t.mensagens) {
            if (yi + passo > yy + m.instrucoes) break;
            form.text(QRectF(x + 0.8, yi, lw - 1.6, passo), l, fonte(m.texto - 0.5));
            yi += passo;
        }
        const QString direita[] = {s("(-) Desconto / Abatimento"), s("(-) Outras Deduções"), s("(+) Mora / Multa"),
                                   s("(+) Outros Acréscimos"), s("(=) Valor Cobrado")};
        const qreal hd = m.instrucoes / 5;
        for (int i = 0; i < 5; ++i)
            campo(x + lw, yy + i * hd, rc, hd, direita[i], i == 0 ? f.descontoImpresso : QString(), Qt::AlignRight);
        yy += m.instrucoes;

        const qreal hp = m.linha + 4;
        form.box(QRectF(x, yy, w, hp), 0.2);
        form.text(QRectF(x + 0.8, yy + 0.2, w - 1.6, m.rotulo * 0.45), s("Pagador"), fonte(m.rotulo));
        const QString doc = t.sacado.cpfCnpj.trimmed().isEmpty() ? QString() : s(" - CPF/CNPJ: ") + t.sacado.cpfCnpj;
        form.text(QRectF(x + 0.8, yy + m.rotulo * 0.45 + 0.6, w - 1.6, m.texto * 0.42), t.sacado.nome + doc, fonte(m.texto));
        form.text(QRectF(x + 0.8, yy + m.rotulo * 0.45 + 0.8 + m.texto * 0.42, w - 1.6, m.texto * 0.42),
                  enderecoLinha(t.sacado.endereco), fonte(m.texto - 1));
        yy += hp;
        form.text(QRectF(x, yy + 0.3, w * 0.5, 3), s("Sacador/Avalista:"), fonte(m.rotulo));
        form.text(QRectF(x + w * 0.4, yy + 0.3, w * 0.6, 3), s("Autenticação Mecânica - Ficha de Compensação"), fonte(6),
                  Qt::AlignRight | Qt::AlignVCenter);
        yy += 4;

        QString erro;
        const QList<QRectF> barras = BarrasInterleaved2de5(f.codigo44.codigoBarras, QPointF(x + margemBarras, yy), &erro);
        if (barras.isEmpty() && m_erro && m_erro->isEmpty()) *m_erro = erro;
        for (const QRectF& b : barras) form.filledRect(b);
        return yy + AlturaCodigoBarrasMm - y;
    }

    report::PositionedForm& form;
    const RegrasBanco& regras;
    Medidas m;
    qreal margemBarras = 2;

private:
    QImage m_logo;
    QString* m_erro;
};

} // namespace layoutboleto

QImage LogoBanco(const QString& pastaLogos, int numeroBanco)
{
    if (pastaLogos.trimmed().isEmpty()) return QImage();
    const QDir d(pastaLogos);
    const QStringList nomes = {QString::number(numeroBanco).rightJustified(3, QLatin1Char('0')), QString::number(numeroBanco)};
    for (const QString& n : nomes)
        for (const char* ext : {".png", ".bmp", ".jpg", ".jpeg", ".PNG", ".BMP", ".JPG"}) {
            const QString caminho = d.filePath(n + QLatin1String(ext));
            if (QFileInfo::exists(caminho)) {
                QImage img(caminho);
                if (!img.isNull()) return img;
            }
        }
    return QImage();
}

void DesenhaBoletos(report::PositionedForm& form, const QList<FichaBoleto>& fichas, const RegrasBanco& regras,
                    LayoutImpressao layout, const QImage& logo, QString* erro)
{
    using layoutboleto::Desenho;
    Desenho d(form, regras, logo, erro);
    const qreal x = 10, w = 190;
    if (layout == LayoutImpressao::Carne) {
        d.m.linha = 6.5;
        d.m.instrucoes = 25;
        d.m.logo = 30;
        d.m.rotulo = 5;
        d.m.texto = 7.5;
        d.m.linhaDigitavel = 8.5;
        d.margemBarras = 5;
        const qreal passo = 96, topo = 4, xs = 5, ws = 44, xf = 55, wf = 150;
        for (int i = 0; i < fichas.size(); ++i) {
            const int n = i % 3;
            if (n == 0) form.newPage();
            const qreal y = topo + n * passo;
            d.canhoto(fichas[i], xs, y, ws);
            d.corteVertical(xs + ws + 3, y, y + passo - 6);
            d.ficha(fichas[i], xf, y, wf);
            if (n < 2) d.corte(xs, y + passo - 3, xf + wf);
        }
        return;
    }
    for (const FichaBoleto& f : fichas) {
        form.newPage();
        qreal y = 10;
        if (layout == LayoutImpressao::Entrega) {
            y += d.entrega(f, x, y, w) + 4;
            d.corte(x, y, x + w);
            y += 5;
        }
        y += d.recibo(f, x, y, w) + 4;
        d.corte(x, y, x + w);
        form.text(QRectF(x + w - 60, y + 0.3, 60, 3), layoutboleto::s("Corte na linha pontilhada"), layoutboleto::fonte(5.5),
                  Qt::AlignRight | Qt::AlignVCenter);
        y += 6;
        d.ficha(f, x, y, w);
    }
}

} // namespace lavrix::bankslips
