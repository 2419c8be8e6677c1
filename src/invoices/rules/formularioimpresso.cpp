/*
 * Fills a pre-printed invoice form: Poe_Variaveis builds a table of names and texts, and
 * FormularioNotaF puts them into the template's placeholders. Each template line goes through
 * linha, which sends it either to substitui, where valor cuts or pads each text, or to
 * continuacao, for a line holding a description alone. The object remembers the last name, the
 * offset into its text, the description column and the continuation count from line to line.
 * Template lines must therefore be given in print order, and a new print needs a new object.
 */
#include "invoices/rules/formularioimpresso.h"

#include "core/routines/cpfcnpj.h"
#include "core/routines/extenso.h"
#include "core/routines/numeros.h"
#include "core/routines/texto.h"

namespace lavrix::invoices {

namespace {

QString ajustaFormulario(const QString& texto, int largura)
{
    // QString::left returns the whole text for a negative width, so a width of 0 or less is
    // answered here with an empty text.
    if (largura <= 0) return {};
    return texto.left(largura).leftJustified(largura, QLatin1Char(' '));
}

QString valorFormulario(const std::optional<Currency>& v)
{
    return v ? core::FormataDecimais(2, true, v->toDouble()) : QStringLiteral("0,00");
}

QString dataFormulario(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString extensoFormulario(const std::optional<Currency>& v)
{
    int largura = 10000;
    return core::ValorPorExtenso(largura, QStringLiteral("REAL"), QStringLiteral("REAIS"), v.value_or(Currency()));
}

} // namespace

VariaveisNotaF Poe_Variaveis(const NotaFormulario& n)
{
    VariaveisNotaF v;
    // With usaPRConta the name, document and address come from the nomeResp group of fields;
    // otherwise from the client's own, where the cliente field serves as the CPF/CNPJ. The state
    // registration (NINSC) is the same in both cases.
    const bool resp = n.usaPRConta;
    v[QStringLiteral("RAZAO")] = resp ? n.nomeResp : n.nome;
    v[QStringLiteral("NNOTA")] = n.numero;
    v[QStringLiteral("VNOTA")] = valorFormulario(n.valor);
    v[QStringLiteral("NDATA")] = dataFormulario(n.data);
    v[QStringLiteral("NUFAT")] = n.fatura;
    v[QStringLiteral("VFATU")] = valorFormulario(n.valorFatura);
    v[QStringLiteral("NDUPL")] = n.dup;
    v[QStringLiteral("NVENC")] = dataFormulario(n.vencimento);
    v[QStringLiteral("VRETI")] = valorFormulario(n.retencoes);
    v[QStringLiteral("VLIQU")] = valorFormulario(n.valorLiquido);
    v[QStringLiteral("VISS_")] = valorFormulario(n.valorIss);
    v[QStringLiteral("NCNPJ")] = core::FormataCPFCNPJFixo(resp ? n.cpfResp : n.cliente, false);
    v[QStringLiteral("NINSC")] = n.ie;
    v[QStringLiteral("ENDER")] = resp ? n.enderecoResp : n.endereco;
    v[QStringLiteral("BAIRR")] = resp ? n.bairroResp : n.bairro;
    v[QStringLiteral("CIDAD")] = resp ? n.cidadeResp : n.cidade;
    v[QStringLiteral("VNCEP")] = resp ? n.cepResp : n.cep;
    v[QStringLiteral("ESTAD")] = resp ? n.ufResp : n.uf;

    Currency pis, cofins, inss, iss, irrf, csll;
    // The sums run over every item, including those past the twelfth, which get no lines of their
    // own in the table.
    for (const ItemFormularioNotaF& i : n.itens) {
        pis += i.rPis;
        cofins += i.rCofins;
        inss += i.rInss;
        iss += i.rIss;
        irrf += i.rIrrf;
        csll += i.rCsll;
    }
    const struct {
        const char* soma;
        const char* percentual;
        Currency valor;
    } retencoes[] = {{"R_PIS", "P_PIS", pis},   {"RCOFI", "PCOFI", cofins}, {"RINSS", "PINSS", inss},
                     {"R_ISS", "P_ISS", iss},   {"R_IRF", "P_IRF", irrf},   {"RCSLL", "PCSLL", csll}};
    const Currency total = n.valor.value_or(Currency());
    // Each percentage is the summed retention over the invoice value: a PIS of 6.50 on 1000.00
    // gives 0.65.
    for (const auto& r : retencoes) {
        v[QString::fromLatin1(r.soma)] = core::FormataDecimais(2, true, r.valor.toDouble());
        // An invoice of value 0 has no percentages to show.
        v[QString::fromLatin1(r.percentual)] =
            total == Currency() ? QStringLiteral("0,00")
                                : core::FormataDecimais(2, false, r.valor.toDouble() * 100.0 / total.toDouble());
    }
    v[QStringLiteral("NEVLQ")] = extensoFormulario(n.valorLiquido);
    v[QStringLiteral("NEVAL")] = extensoFormulario(n.valor);
    v[QStringLiteral("NOBSV")] = n.obs;
    v[QStringLiteral("C_PGT")] = n.condPagamento;
    for (int k = 0; k < n.itens.size() && k < 12; ++k) {
        const ItemFormularioNotaF& i = n.itens.at(k);
        // Two digits keep the item names at five characters, the length substitui looks up: the
        // first item gives QTI01, the twelfth QTI12.
        const QString nn = QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        v[QStringLiteral("QTI") + nn] = core::FormataValor(2, 0, i.quantidade);
        v[QStringLiteral("DEI") + nn] = i.descricao;
        v[QStringLiteral("VUI") + nn] = core::FormataDecimais(2, true, i.valorUnitario.toDouble());
        v[QStringLiteral("VTI") + nn] = core::FormataDecimais(2, true, i.valor.toDouble());
    }
    return v;
}

DescricaoFormulario DescricaoFormularioDoPerfil(const QString& instalacao)
{
    if (instalacao == QLatin1String("Merrow")) return DescricaoFormulario::Merrow;
    if (instalacao == QLatin1String("Erlum") || instalacao == QLatin1String("Pirk")) return DescricaoFormulario::ErlumPirk;
    return DescricaoFormulario::Normal;
}

QString QuebraDescricaoFormulario(const QString& texto, int largura)
{
    // The one character beyond the width tells whether the cut falls at the end of a word. With
    // width 10, "SERVICO DE LIMPEZA" is cut to "SERVICO DE " and its ten letters and blanks are
    // kept, while "AULA DE MUSICA" is cut to "AULA DE MUS", goes back to the blank after "DE" and
    // is padded to 10. A text with no blank to go back to is split at the width.
    QString t = ajustaFormulario(texto, largura + 1);
    const QString aparado = t.trimmed();
    if (aparado.size() < largura) return ajustaFormulario(aparado, largura);
    if (t.endsWith(QLatin1Char(' '))) return aparado;
    t.chop(1);
    const qsizetype branco = t.lastIndexOf(QLatin1Char(' '));
    if (branco > 0) t = t.left(branco + 1);
    return ajustaFormulario(t, largura);
}

QString FormularioNotaF::valor(const QString& nome, int largura) const
{
    const QString texto = m_vars.value(nome);
    // The offset counts from 1, and 0 means the text from its start. An offset past the end leaves
    // an empty text, which prints as blanks.
    const QString resto = m_deslocamento > 0 ? texto.mid(m_deslocamento - 1) : texto;
    if (m_descricao != DescricaoFormulario::Normal && nome.startsWith(QLatin1String("DEI")))
        return QuebraDescricaoFormulario(resto, largura);
    return ajustaFormulario(resto, largura);
}

QString FormularioNotaF::substitui(const QString& modelo)
{
    QString saida;
    qsizetype i = 0;
    while (i < modelo.size()) {
        const QChar c = modelo.at(i);
        // A closing bracket with no opening one is dropped from the output.
        if (c == QLatin1Char(']')) {
            ++i;
            continue;
        }
        if (c != QLatin1Char('[')) {
            saida += c;
            ++i;
            continue;
        }
        const qsizetype fecha = modelo.indexOf(QLatin1Char(']'), i + 1);
        // A "[" that is never closed: the rest of the line as written.
        if (fecha < 0) {
            saida += modelo.mid(i);
            break;
        }
        // The width is the number of characters between the brackets, so "[VNOTA     ]" prints 10
        // columns and the brackets take none.
        const int largura = int(fecha - i - 1);
        const QString nome = modelo.mid(i + 1, qMin(5, largura));
        // A name equal to the previous placeholder's goes on within the same text, even when that
        // placeholder was on an earlier line. A different name starts again at 0, and so does
        // VNOTA, which prints its value from the start each time.
        if (nome == m_ultimoNome && !m_ultimoNome.isEmpty() && nome != QLatin1String("VNOTA"))
            m_deslocamento += int(fecha) + 1;
        else
            m_deslocamento = 0;
        saida += valor(nome, largura);
        m_ultimoNome = nome;
        i = fecha + 1;
    }
    return saida;
}

QString FormularioNotaF::continuacao(const QString& nome, int comprimento)
{
    // The length received includes both brackets; the printable width does not.
    const int largura = comprimento - 2;
    const QString texto = m_vars.value(nome);
    if (m_descricao == DescricaoFormulario::Merrow) {
        const QString t = QuebraDescricaoFormulario(texto, 2 * comprimento - 4);
        if (t.size() <= largura) return {};
        const QString primeira = t.left(comprimento - 1);
        qsizetype quebra = primeira.endsWith(QLatin1Char(' ')) ? comprimento - 1 : primeira.lastIndexOf(QLatin1Char(' '));
        if (quebra < 0) quebra = largura;
        return t.mid(quebra).trimmed().left(largura);
    }
    // The line that also holds other fields printed piece 1, so the first line with the
    // description alone takes piece 2. With width 10, "AULA DE MUSICA E CANTO" splits into "AULA
    // DE", "MUSICA E" and "CANTO", and the two continuation lines print the last two. After piece
    // 5 the lines come out empty.
    ++m_continuacao;
    if (m_continuacao > 5 || largura <= 0) return {};
    QString resto = texto.left(5 * largura);
    QStringList pecas;
    // The loop adds one piece per turn, empty ones once the text runs out, so the list ends with
    // exactly five and the lookup below stays in range.
    while (pecas.size() < 5) {
        if (resto.size() <= largura) {
            pecas << resto;
            resto.clear();
        } else if (resto.at(largura) == QLatin1Char(' ')) {
            pecas << resto.left(largura);
            resto = resto.mid(largura + 1);
        } else {
            qsizetype fim = resto.left(largura).lastIndexOf(QLatin1Char(' '));
            fim = fim > 0 ? fim + 1 : largura;
            pecas << resto.left(fim);
            resto = resto.mid(fim);
        }
    }
    return pecas.at(m_continuacao - 1).trimmed();
}

QString FormularioNotaF::linha(const QString& modelo)
{
    // In the Normal layout the search is skipped, and descriptions are replaced like the other
    // placeholders.
    const qsizetype abre = m_descricao == DescricaoFormulario::Normal ? -1 : modelo.indexOf(QLatin1String("[DEI"));
    const qsizetype fecha = abre < 0 ? -1 : modelo.indexOf(QLatin1Char(']'), abre + 1);
    if (fecha < 0) return core::RetiraAcentos(substitui(modelo));
    const QString marcador = modelo.mid(abre, fecha - abre + 1);
    if (modelo.trimmed() != marcador) {
        // The description's print column: its place in the template less
        // the two brackets of every placeholder before it.
        m_colunaDescricao = int(abre) + 1 - 2 * int(modelo.left(abre).count(QLatin1Char('[')));
        m_continuacao = 1;
        return core::RetiraAcentos(substitui(modelo));
    }
    // The continuation is indented to the column recorded by the last line that held the
    // description with other fields. It bypasses substitui, so the last name and the offset stay
    // as they were.
    return QString(qMax(0, m_colunaDescricao - 1), QLatin1Char(' ')) +
           continuacao(modelo.mid(abre + 1, 5), int(marcador.size()));
}

QStringList FormularioNotaF::imprime(const QStringList& modelo)
{
    QStringList saida;
    for (const QString& l : modelo) saida << linha(l);
    return saida;
}

} // namespace lavrix::invoices
