#include "agenda/rules/multiselecaoprazos.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>

namespace lavrix::agenda {

namespace {
using ::lavrix::text::s;
} // namespace

QList<LinhaMultiSelecao> CarregaMultiSelecao(db::Database& db, const QList<int>& idents)
{
    QList<LinhaMultiSelecao> linhas;
    if (idents.isEmpty()) return linhas;
    QStringList marcas;
    db::Params p;
    for (int i = 0; i < idents.size(); ++i) {
        const QString nome = s("n") + QString::number(i);
        marcas << s(":") + nome;
        p.insert(nome, idents.at(i));
    }
    QString sql = s("SELECT T.Ident, T.CodMov, T.Advogado_or, A.Nome AS NomeAdvogado_or, T.Advogado, D.Nome AS NomeAdvogado, "
                    "T.Pasta, T.Data_Prazo, P.Descricao, C.Nome AS Cliente, T.BackOffice FROM Rirod_Agenda_table T "
                    "LEFT JOIN Rirod_Advogado A ON A.Codigo = T.Advogado_or LEFT JOIN Rirod_Advogado D ON D.Codigo = T.Advogado "
                    "LEFT JOIN Rirod_Pastas P ON P.id_pasta = T.id_pasta LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
                    "LEFT JOIN Rirod_CodMov M ON M.Codigo = T.CodMov "
                    "WHERE (T.Status IS NULL OR T.Status <> 1) AND COALESCE(T.EProtocolo, 0) = 0 "
                    "AND COALESCE(M.AptoProtocolo, 0) = 0 AND T.Ident IN (") +
                  marcas.join(s(", ")) + s(")");
    if (!core::datamGer().LeParametroLogico(s("BackOfficeCumpriOSDelegadas")))
        sql += s(" AND (T.BackOffice = 0 OR T.BackOffice IS NULL)");
    db::Query q = db.query(sql, p);
    q.exec();
    while (q.next()) {
        LinhaMultiSelecao l;
        l.ident = q.value(s("Ident")).toInt();
        l.id = QString::number(l.ident);
        l.idResponsavel = q.value(s("Advogado_or")).toString();
        l.inseridoPor = q.value(s("NomeAdvogado_or")).toString();
        l.prazoPara = q.value(s("NomeAdvogado")).toString();
        l.pasta = q.value(s("Pasta")).toString();
        l.prazo = q.value(s("Data_Prazo")).toDateTime().toString(s("dd/MM/yyyy hh:mm:ss"));
        l.descricaoPasta = q.value(s("Descricao")).toString();
        l.cliente = q.value(s("Cliente")).toString();
        l.codMov = q.value(s("CodMov")).toString();
        l.backOffice = q.value(s("BackOffice")).toInt() != 0 ? s("True") : s("False");
        linhas << l;
    }
    return linhas;
}

void AplicaDelegacao(QList<LinhaMultiSelecao>& linhas, const QString& codigo, const QString& nome,
                     const std::function<QString(int, const QString&)>& preco)
{
    for (LinhaMultiSelecao& l : linhas) {
        if (!l.marcada) continue;
        const QString texto = preco ? preco(l.ident, codigo) : QString();
        if (!texto.isEmpty() || l.backOffice != s("True")) {
            l.idDelegar = codigo;
            l.marca = MarcaLinha::Atribuida;
        } else {
            l.idDelegar.clear();
            l.marca = MarcaLinha::Recusada;
        }
        l.delegarPara = nome + texto;
    }
    for (LinhaMultiSelecao& l : linhas) l.marcada = false;
}

void LimpaDelegacao(QList<LinhaMultiSelecao>& linhas, const QString& codigo)
{
    for (LinhaMultiSelecao& l : linhas) {
        if (codigo.isEmpty() ? l.marcada : l.idDelegar == codigo) {
            l.idDelegar.clear();
            l.delegarPara.clear();
            l.marca = MarcaLinha::Nenhuma;
        }
        l.marcada = false;
    }
}

QList<LinhaTotalizador> Totaliza(const QList<LinhaMultiSelecao>& linhas)
{
    QList<LinhaTotalizador> total;
    for (const LinhaMultiSelecao& l : linhas) {
        if (l.idDelegar.isEmpty()) continue;
        auto it = std::find_if(total.begin(), total.end(), [&](const LinhaTotalizador& t) { return t.idRespo == l.idDelegar; });
        if (it == total.end())
            total << LinhaTotalizador{l.idDelegar, l.delegarPara, 1};
        else
            ++it->quantidade;
    }
    if (!linhas.isEmpty()) total << LinhaTotalizador{s("."), s("Total Geral > "), int(linhas.size())};
    return total;
}

ResultadoLote ConfirmaDelegacao(QList<LinhaMultiSelecao>& linhas, const std::function<bool(int, const QString&)>& delega,
                                const std::function<void(int)>& progresso)
{
    for (int i = 0; i < linhas.size(); ++i) {
        LinhaMultiSelecao& l = linhas[i];
        if (!l.feita() && !l.idDelegar.isEmpty()) {
            if (!delega(l.ident, l.idDelegar)) {
                l.marca = MarcaLinha::Recusada;
                return {i, s("Ocorreu um erro ao delegar um prazo !\r\nID do Prazo ") + l.id + s(" linha ") +
                               QString::number(i + 1)};
            }
            l.id = s("ok");
        }
        if (progresso) progresso(i + 1);
    }
    return {};
}

ResultadoLote CumpreLote(QList<LinhaMultiSelecao>& linhas,
                         const std::function<bool(int, const QString&, QString&)>& cumpre,
                         const std::function<void(int)>& progresso)
{
    for (int i = 0; i < linhas.size(); ++i) {
        LinhaMultiSelecao& l = linhas[i];
        if (!l.feita() && l.marcada) {
            QString motivo;
            if (!cumpre(l.ident, l.codMov, motivo))
                return {i, s("Não foi possível cumprir o prazo !\rID do Prazo ") + l.id + s(" linha ") +
                               QString::number(i + 1) + s(" do Grid.\r") +
                               (motivo.isEmpty() ? s("Talvez seu usuário não tenha permissão para cumprir o prazo.") : motivo)};
            l.id = s("ok");
        }
        if (progresso) progresso(i + 1);
    }
    return {};
}

} // namespace lavrix::agenda
