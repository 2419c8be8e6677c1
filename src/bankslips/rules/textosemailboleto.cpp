/*
 * Fills the texts of a slip's e-mail by plain search and replace on copies, so the caller's text
 * is never changed. The functions for the invoice block share localizaBlocoNF, which accepts only
 * a complete pair of markers, and the default bodies share the date and value formats with the
 * placeholders.
 */
#include "bankslips/rules/textosemailboleto.h"

#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

namespace {
using text::s;

const QString kInicioNF = QStringLiteral("{DADOSNF}");
const QString kFimNF = QStringLiteral("{/DADOSNF}");
const QChar kCR = QLatin1Char('\r');

// Both positions are set together or stay -1, so fim() has a meaning only when existe() is true.
struct PosicaoBlocoNF {
    qsizetype inicio = -1;    // of "{DADOSNF}"
    qsizetype fimMarca = -1;  // of "{/DADOSNF}"
    bool existe() const { return inicio >= 0 && fimMarca >= 0; }
    qsizetype fim() const { return fimMarca + kFimNF.size(); }
};

PosicaoBlocoNF localizaBlocoNF(const QString& texto, qsizetype de = 0)
{
    PosicaoBlocoNF p;
    const qsizetype i = texto.indexOf(kInicioNF, de);
    if (i < 0) return p;
    // The search starts after the opening marker, and a missing partner returns the untouched -1
    // pair, which ends the loops below.
    const qsizetype f = texto.indexOf(kFimNF, i + kInicioNF.size());
    if (f < 0) return p;
    p.inicio = i;
    p.fimMarca = f;
    return p;
}

QString dataEmail(const QDateTime& d) { return d.isValid() ? d.date().toString(s("dd/MM/yyyy")) : QString(); }

QString valorEmail(Currency v) { return v.toBr(2); }
} // namespace

QString SubstituiCamposBoleto(const QString& texto, const BoletoEmail& b, const QString& emitente)
{
    QString r = texto;
    // Each replacement runs over the result of the one before, so a placeholder contained in an
    // inserted value is replaced too if its turn comes later.
    r.replace(s("{NOMESACADO}"), b.nomeSacado);
    r.replace(s("{CPFCNPJSACADO}"), b.cpfCnpjSacado);
    r.replace(s("{NOSSONUMERO}"), b.nossoNumero);
    r.replace(s("{NUMERODOCUMENTO}"), b.numDoc);
    // An invalid date leaves an empty text in place of the marker.
    r.replace(s("{DATAVENCIMENTO}"), dataEmail(b.vencimento));
    r.replace(s("{VALORBOLETO}"), s("R$ ") + valorEmail(b.valorBoleto));
    r.replace(s("{EMPRESAEMITENTE}"), emitente);
    return r;
}

QString SubstituiCamposNF(const QString& texto, const NotaEmailBoleto& n)
{
    QString r = texto;
    r.replace(s("{NF-NUMERO}"), n.numeroNFSe);
    r.replace(s("{NF-RPS}"), n.rps);
    r.replace(s("{NF-PROTOCOLO}"), n.protocolo);
    return r;
}

QString BlocoNF(const QString& texto)
{
    const PosicaoBlocoNF p = localizaBlocoNF(texto);
    return p.existe() ? texto.mid(p.inicio, p.fim() - p.inicio) : QString();
}

QString RemoveBlocoNF(const QString& texto)
{
    QString r = texto;
    // "a{DADOSNF}x{/DADOSNF}b" becomes "ab", and the search goes on at the cut, where "b" now
    // stands.
    for (PosicaoBlocoNF p = localizaBlocoNF(r); p.existe(); p = localizaBlocoNF(r, p.inicio))
        r.remove(p.inicio, p.fim() - p.inicio);
    return r;
}

QString RemoveMarcadoresNF(const QString& texto)
{
    QString r = texto;
    // The closing marker goes first, because removing the opening one would shift its position. In
    // "{DADOSNF}x{/DADOSNF}b" it stands at 10; after both cuts the search resumes at 10 - 9 = 1,
    // on "b".
    for (PosicaoBlocoNF p = localizaBlocoNF(r); p.existe(); p = localizaBlocoNF(r, p.fimMarca - kInicioNF.size())) {
        r.remove(p.fimMarca, kFimNF.size());
        r.remove(p.inicio, kInicioNF.size());
    }
    return r;
}

QString CorpoPadraoBoleto(const BoletoEmail& b)
{
    // A slip of 100,00 with manual interest of 2,50 reads "102,50" here, while "{VALORBOLETO}"
    // would read "100,00".
    return s("Segue o boleto em anexo com vencimento ") + dataEmail(b.vencimento) + s(" no valor de : R$ ") +
           valorEmail(b.valorBoleto + b.jurosManual) + kCR + kCR + s("Sacado : ") + b.nomeSacado + s("  CPF/CNPJ : ") +
           b.cpfCnpjSacado + kCR + kCR + s("Nosso número : ") + b.nossoNumero + kCR + kCR + s("Nº Documento : ") + b.numDoc +
           kCR + kCR;
}

QString CorpoPadraoNFSe(const NotaEmailBoleto& n)
{
    QString r = s("Segue a NFSe de número ") + n.numeroNFSe + s(" referente ao RPS ( ") + n.rps + s(" ) ") + kCR;
    if (n.vencimento.isValid()) r += kCR + s("Vencimento em ") + dataEmail(n.vencimento) + kCR;
    // A zero or negative value drops the whole line, as an invalid due date does above.
    if (n.valor > Currency()) r += kCR + s("Valor de R$ ") + valorEmail(n.valor) + kCR;
    return r + kCR + kCR;
}

} // namespace lavrix::bankslips
