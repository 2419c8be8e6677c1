#include "folders_quick/quick_entry/arvoreclientes.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/db/sqltext.h"

namespace lavrix::folders_quick {

namespace arvoreclientes {

const QString kSemContrato = QStringLiteral("SEM CONTRATO");

} // namespace arvoreclientes

QList<LinhaArvoreCliente> LeArvoreClientes(db::Database& db, const QString& empreendimento, const QString& cliente,
                                           const QString& pesquisa)
{
    const QString numero = db.dialect().toText(QStringLiteral("CT.Numero"));
    QString sql = QStringLiteral(
                      "SELECT GR.Codigo AS CodigoGrupo, GR.Descricao AS GrupoCliente, C.Codigo AS CodigoCli, C.Nome AS NomeCli, "
                      "COALESCE(%1, 'SEM CONTRATO') AS NumeroContrato, COALESCE(CT.Descricao, '') AS DescContrato, "
                      "CT.Status AS StatusContrato, PC.Codigo AS CodigoContaIdent, PC.Descricao AS DescContaIdent, "
                      "PC.Ativo AS StatusContaIdent "
                      "FROM Rirod_GrupoCliente GR INNER JOIN Rirod_CliFor C ON C.GrupoCli = GR.Codigo "
                      "LEFT JOIN Rirod_Contratos CT ON CT.Cliente = C.Codigo "
                      "LEFT JOIN Rirod_ProjetoConta PC ON PC.Cliente = CT.Cliente "
                      "WHERE C.Status = 'Ativo' AND COALESCE(PC.Ativo, '') <> 'N' ")
                      .arg(numero);
    db::Params p;
    if (!cliente.trimmed().isEmpty()) {
        sql += QStringLiteral("AND C.Codigo = :cliente ");
        p.insert(QStringLiteral("cliente"), cliente.trimmed());
    } else {
        sql += QStringLiteral("AND C.codigo_empreendimento = :emp ");
        p.insert(QStringLiteral("emp"), empreendimento.trimmed().toInt());
    }
    if (!pesquisa.trimmed().isEmpty()) {
        QStringList partes;
        for (const QString& coluna : {QStringLiteral("GR.Descricao"), QStringLiteral("C.Nome"), numero,
                                      QStringLiteral("CT.Descricao"), QStringLiteral("PC.Descricao")})
            partes << QStringLiteral("fold(%1) LIKE :pesquisar ESCAPE '\\'").arg(coluna);
        sql += QStringLiteral("AND (") + partes.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
        p.insert(QStringLiteral("pesquisar"),
                 QLatin1Char('%') + db::escapeLike(db::fold(pesquisa.trimmed())) + QLatin1Char('%'));
    }
    sql += QStringLiteral("ORDER BY GR.Descricao, C.Nome, LENGTH(COALESCE(%1, 'SEM CONTRATO')), NumeroContrato, PC.Codigo")
               .arg(numero);
    db::Query q = db.select(sql, p);
    QList<LinhaArvoreCliente> linhas;
    while (q.next()) {
        LinhaArvoreCliente l;
        l.codigoGrupo = q.text(QStringLiteral("CodigoGrupo"));
        l.grupo = q.text(QStringLiteral("GrupoCliente"));
        l.codigoCliente = q.text(QStringLiteral("CodigoCli"));
        l.nomeCliente = q.text(QStringLiteral("NomeCli"));
        l.numeroContrato = q.text(QStringLiteral("NumeroContrato"));
        l.descContrato = q.text(QStringLiteral("DescContrato"));
        l.statusContrato = q.toInt(QStringLiteral("StatusContrato"));
        l.codigoConta = q.text(QStringLiteral("CodigoContaIdent"));
        l.descConta = q.text(QStringLiteral("DescContaIdent"));
        l.statusConta = q.text(QStringLiteral("StatusContaIdent"));
        linhas << l;
    }
    return linhas;
}

QList<NoArvoreCliente> MontaArvoreClientes(const QList<LinhaArvoreCliente>& linhas)
{
    QList<NoArvoreCliente> raiz;
    QString grupo, cliente, contrato, conta;
    bool primeira = true;
    for (const LinhaArvoreCliente& l : linhas) {
        const SelecaoCliente registro{l.codigoCliente, QStringLiteral(" "), QStringLiteral(" ")};
        if (primeira || l.codigoGrupo != grupo)
            raiz.append({QStringLiteral(" Grupo de Cliente : ") + l.grupo, registro, {}});
        if (primeira || l.codigoCliente != cliente)
            raiz.last().filhos.append({QStringLiteral(" Cliente : ") + l.nomeCliente, registro, {}});
        if (l.statusContrato == 1) {
            NoArvoreCliente& noCliente = raiz.last().filhos.last();
            if (noCliente.filhos.isEmpty() || l.numeroContrato != contrato)
                noCliente.filhos.append({QStringLiteral(" Contrato : ") + l.numeroContrato + QStringLiteral(" - ") + l.descContrato,
                                         {l.codigoCliente, l.numeroContrato, QString()},
                                         {}});
            if (l.statusConta == QLatin1String("S")) {
                NoArvoreCliente& noContrato = noCliente.filhos.last();
                if (noContrato.filhos.isEmpty() || l.codigoConta != conta)
                    noContrato.filhos.append({QStringLiteral(" Conta Ident : ") + l.descConta,
                                              {l.codigoCliente, l.numeroContrato, l.codigoConta},
                                              {}});
            }
        }
        grupo = l.codigoGrupo;
        cliente = l.codigoCliente;
        contrato = l.numeroContrato;
        conta = l.codigoConta;
        primeira = false;
    }
    return raiz;
}

std::variant<SelecaoCliente, QString> EscolheNoCliente(const SelecaoCliente& registro)
{
    if (registro.contrato.trimmed().isEmpty() && registro.conta.trimmed().isEmpty())
        return QStringLiteral("Não é possível selecionar Grupo de Cliente e Cliete!");
    SelecaoCliente r = registro;
    if (r.contrato == arvoreclientes::kSemContrato) r.contrato.clear();
    return r;
}

} // namespace lavrix::folders_quick
