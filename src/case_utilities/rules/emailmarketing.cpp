#include "case_utilities/rules/emailmarketing.h"

namespace lavrix::case_utilities {

namespace {

QString removeCaracteresMkt(QString t, QStringView tirar)
{
    t.removeIf([tirar](QChar c) { return tirar.contains(c); });
    return t;
}

} // namespace

QString LimpaEnderecoMkt(const QString& endereco)
{
    return removeCaracteresMkt(endereco, u"<>()\"':").trimmed();
}

QString LimpaNomeMkt(const QString& nome)
{
    return removeCaracteresMkt(nome, u"<>()\"':!%;\\/[]{}").trimmed();
}

NomesMkt DerivaNomesMkt(const QString& nome, const QString& endereco)
{
    NomesMkt n;
    const qsizetype branco = nome.indexOf(QLatin1Char(' '));
    n.primeiro = branco < 0 ? nome : nome.left(branco);
    if (n.primeiro.contains(QLatin1Char('@'))) n.primeiro = nome.left(nome.indexOf(QLatin1Char('@')));
    const qsizetype ultimoBranco = nome.lastIndexOf(QLatin1Char(' '));
    n.ultimo = ultimoBranco < 0 ? QString() : nome.mid(ultimoBranco + 1);
    const qsizetype arroba = endereco.lastIndexOf(QLatin1Char('@'));
    n.dominio = arroba < 0 ? QString() : endereco.mid(arroba + 1);
    return n;
}

bool EnderecoMktValido(const QString& endereco)
{
    return endereco.contains(QLatin1Char('@'));
}

QList<mail::EnderecoCorreio> OfertasDaMensagem(const mail::CabecalhoCorreio& m, ModoColheita modo, bool incluiDe)
{
    QList<mail::EnderecoCorreio> ofertas;
    const auto oferece = [&ofertas](const QString& endereco, const QString& nome) {
        ofertas << mail::EnderecoCorreio{LimpaNomeMkt(nome), LimpaEnderecoMkt(endereco)};
    };
    if ((modo == ModoColheita::Entrada || incluiDe) && !m.de.isEmpty()) {
        const mail::EnderecoCorreio& resposta = m.responderPara.isEmpty() ? m.de.first() : m.responderPara.first();
        oferece(resposta.endereco, m.de.first().nome);
    }
    for (const QList<mail::EnderecoCorreio>* lista : {&m.para, &m.cc})
        for (const mail::EnderecoCorreio& e : *lista) oferece(e.endereco, e.nome);
    return ofertas;
}

} // namespace lavrix::case_utilities
