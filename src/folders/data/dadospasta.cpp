#include "folders/data/dadospasta.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QRegularExpression>
#include <stdexcept>

namespace lavrix::folders::dados {

namespace {

std::optional<Pasta> lePastaOnde(db::Database& db, const QString& condicao, const db::Params& params)
{
    db::Query q = db.select(QStringLiteral("SELECT id_pasta, Codigo_Comp, Cliente, Descricao, Status, Contrato, Dt_Cad, "
                                           "ValorCausa, litisconsorcio, chaveSync, emprestada FROM Rirod_Pastas WHERE ") +
                                condicao,
                            params);
    if (!q.next()) return std::nullopt;
    Pasta p;
    p.id = q.toInt(QStringLiteral("id_pasta"));
    p.codigo = q.text(QStringLiteral("Codigo_Comp"));
    p.cliente = q.text(QStringLiteral("Cliente"));
    p.descricao = q.text(QStringLiteral("Descricao"));
    p.status = q.text(QStringLiteral("Status"));
    p.contrato = q.text(QStringLiteral("Contrato"));
    p.cadastro = q.date(QStringLiteral("Dt_Cad"));
    p.valorCausa = q.money(QStringLiteral("ValorCausa"));
    p.litisconsorcio = q.text(QStringLiteral("litisconsorcio"));
    p.chaveSync = q.text(QStringLiteral("chaveSync"));
    const QVariant emprestada = q.value(QStringLiteral("emprestada"));
    if (!emprestada.isNull()) p.emprestada = emprestada.toInt() != 0;
    return p;
}

} // namespace

std::optional<Pasta> lePasta(db::Database& db, const QString& codigo)
{
    return lePastaOnde(db, QStringLiteral("Codigo_Comp = :p"), {{QStringLiteral("p"), codigo}});
}

std::optional<Pasta> lePastaPorId(db::Database& db, int id)
{
    return lePastaOnde(db, QStringLiteral("id_pasta = :id"), {{QStringLiteral("id"), id}});
}

void gravaPastaEmprestada(db::Database& db, const QString& codigo, bool emprestada)
{
    db.exec(QStringLiteral("UPDATE Rirod_Pastas SET emprestada = :e WHERE Codigo_Comp = :p"),
            {{QStringLiteral("e"), emprestada ? 1 : 0}, {QStringLiteral("p"), codigo}});
}

ConfiguracaoPasta configuracaoPasta(db::Database& db)
{
    db::Query q = db.select(QStringLiteral(
        "SELECT obriga_unidade, Obriga_contrato_pasta, OutraParte_Obrig, SetorCusto, Seg_AltaPastas, PastaVObjeto, "
        "vara_separada, usa_nova_distribuicao, SetorOutraParte FROM Rirod_Default_"));
    ConfiguracaoPasta c;
    if (!q.next()) return c;
    c.obrigaUnidade = q.toInt(QStringLiteral("obriga_unidade")) != 0;
    c.obrigaContrato = q.toInt(QStringLiteral("Obriga_contrato_pasta")) != 0;
    c.outraParteObrigatoria = q.toInt(QStringLiteral("OutraParte_Obrig")) != 0;
    c.setorCusto = q.toInt(QStringLiteral("SetorCusto")) != 0;
    c.segAltaPastas = q.toInt(QStringLiteral("Seg_AltaPastas")) != 0;
    c.pastaVObjeto = q.toInt(QStringLiteral("PastaVObjeto"));
    c.varaSeparada = q.toInt(QStringLiteral("vara_separada")) != 0;
    c.usaNovaDistribuicao = q.toInt(QStringLiteral("usa_nova_distribuicao")) != 0;
    c.setorOutraParte = q.text(QStringLiteral("SetorOutraParte"));
    return c;
}

std::optional<SetorPasta> setorPasta(db::Database& db, const QString& codigo)
{
    db::Query q = db.select(QStringLiteral("SELECT Descricao, Ativo, Flag_CampoLivre, Flag_ValorCampoLivre "
                                           "FROM Rirod_Setor WHERE Codigo = :s"),
                            {{QStringLiteral("s"), codigo}});
    if (!q.next()) return std::nullopt;
    SetorPasta s;
    s.descricao = q.text(QStringLiteral("Descricao"));
    s.ativo = q.toInt(QStringLiteral("Ativo")) != 0;
    s.campoLivre = q.text(QStringLiteral("Flag_CampoLivre"));
    s.valorCampoLivre = q.text(QStringLiteral("Flag_ValorCampoLivre"));
    return s;
}

bool pastaTemDistribuicao(db::Database& db, const QString& pasta)
{
    return db
        .scalar(QStringLiteral("SELECT 1 FROM Rirod_Distribuicao WHERE Codigo_Comp = :p LIMIT 1"),
                {{QStringLiteral("p"), pasta}})
        .isValid();
}

bool clienteUsaContaIdent(db::Database& db, const QString& cliente)
{
    const QString pconta = ::lavrix::text::texto(db.scalar(QStringLiteral("SELECT PConta FROM Rirod_CliFor WHERE Codigo = :c"),
                                                           {{QStringLiteral("c"), cliente}}))
                               .trimmed()
                               .toUpper();
    return pconta == QLatin1String("1") || pconta == QLatin1String("SIM") || pconta == QLatin1String("S") ||
           pconta == QLatin1String("V") || pconta == QLatin1String("T") || pconta == QLatin1String("TRUE");
}

bool clienteTemContaIdent(db::Database& db, const QString& cliente, const QString& setor)
{
    if (!db.tableExists(QStringLiteral("Rirod_ProjetoConta"))) return false;
    const bool porSetor = db.columnExists(QStringLiteral("Rirod_ProjetoConta"), QStringLiteral("Setor_Custo"));
    const QString sql = porSetor ? QStringLiteral("SELECT 1 FROM Rirod_ProjetoConta WHERE Cliente = :c AND "
                                                  "(Setor_Custo = :s OR COALESCE(Setor_Custo, '') = '') LIMIT 1")
                                 : QStringLiteral("SELECT 1 FROM Rirod_ProjetoConta WHERE Cliente = :c LIMIT 1");
    db::Params p{{QStringLiteral("c"), cliente}};
    if (porSetor) p.insert(QStringLiteral("s"), setor);
    return db.scalar(sql, p).isValid();
}

QString razaoCliente(db::Database& db, const QString& cliente)
{
    return ::lavrix::text::texto(
        db.scalar(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), cliente}}));
}

QString descricaoTipoProjeto(db::Database& db, const QString& tipo)
{
    return ::lavrix::text::texto(
        db.scalar(QStringLiteral("SELECT Descricao FROM Rirod_TipoP WHERE Codigo = :t"), {{QStringLiteral("t"), tipo}}));
}

QString descricaoTipoVara(db::Database& db, const QString& tipo)
{
    return ::lavrix::text::texto(
        db.scalar(QStringLiteral("SELECT Descricao FROM rirod_tipovara WHERE Codigo = :t"), {{QStringLiteral("t"), tipo}}));
}

void inserePasta(db::Database& db, const QVariantMap& colunas)
{
    static const QRegularExpression nomeColuna(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (colunas.value(QStringLiteral("Codigo_Comp")).toString().trimmed().isEmpty())
        throw std::invalid_argument("Rirod_Pastas: Codigo_Comp obrigatório");
    QStringList nomes;
    QStringList marcas;
    db::Params params;
    for (auto it = colunas.begin(); it != colunas.end(); ++it) {
        if (!nomeColuna.match(it.key()).hasMatch() || !db.columnExists(QStringLiteral("Rirod_Pastas"), it.key()))
            throw std::invalid_argument("Rirod_Pastas: coluna desconhecida " + it.key().toStdString());
        const QString marca = QStringLiteral("c%1").arg(nomes.size());
        nomes << it.key();
        marcas << QLatin1Char(':') + marca;
        params.insert(marca, it.value());
    }
    db.exec(QStringLiteral("INSERT INTO Rirod_Pastas (%1) VALUES (%2)").arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            params);
}

void inserePastaFisicaInicial(db::Database& db, const QString& pasta, const QString& descricaoSetor)
{
    db.exec(QStringLiteral("INSERT INTO rirod_pasta_fisica (codigo_comp, codigo, volume, texto, local, status, "
                           "tipo_morto, dt_cadastro) VALUES (:pasta, :pasta, '1', :centro, '', 1, NULL, %1)")
                .arg(db.dialect().now()),
            {{QStringLiteral("pasta"), pasta}, {QStringLiteral("centro"), descricaoSetor}});
}

LimiteContratoPasta limiteContratoPasta(db::Database& db, const QString& contrato, const QString& pasta)
{
    LimiteContratoPasta l;
    l.cadastradas = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas WHERE Contrato = :c AND Status = 'Ativa' "
                                             "AND Codigo_Comp <> :pasta"),
                              {{QStringLiteral("c"), contrato}, {QStringLiteral("pasta"), pasta}})
                        .toLongLong() +
                    1;
    l.limite = ::lavrix::text::texto(db.scalar(QStringLiteral("SELECT NumLimitePastas FROM Rirod_Contratos "
                                                              "WHERE CAST(Numero AS TEXT) = :c"),
                                               {{QStringLiteral("c"), contrato}}));
    l.codigoConfig = db.scalar(
        QStringLiteral("SELECT codigo_config FROM Rirod_EmailAutoConfigEnvio WHERE id = 'LimitePastasContrato'"));
    return l;
}

void enfileiraAvisoPasta(db::Database& db, const AvisoPasta& aviso)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_EnvioEmail (destinatario, assunto, mensagem, usuario, modulo, "
                           "identificacao, erro_envio, mensagem_erro, codigo_config, datahora_solicitacao, "
                           "pendente_envio) VALUES (:dest, :assunto, :msg, :usuario, 'Pastas', :ident, NULL, NULL, "
                           ":config, %1, 1)")
                .arg(db.dialect().now()),
            {{QStringLiteral("dest"), aviso.destinatarios},
             {QStringLiteral("assunto"), aviso.assunto},
             {QStringLiteral("msg"), aviso.mensagem},
             {QStringLiteral("usuario"), aviso.usuario},
             {QStringLiteral("ident"), aviso.identificacao},
             {QStringLiteral("config"), aviso.codigoConfig}});
}

QStringList clientesAtivosContaIdent(db::Database& db, const QString& conta)
{
    if (!db.tableExists(QStringLiteral("Rirod_ProjetoConta"))) return {};
    db::Query q = db.select(QStringLiteral("SELECT PC.Cliente FROM Rirod_ProjetoConta PC "
                                           "JOIN VW_Rirod_Clientes C ON C.Codigo = PC.Cliente "
                                           "WHERE PC.Codigo = :conta AND C.Status = 'Ativo'"),
                            {{QStringLiteral("conta"), conta}});
    QStringList clientes;
    while (q.next()) clientes << q.text(QStringLiteral("Cliente")).trimmed();
    return clientes;
}

qint64 maiorReferenciaCliente(db::Database& db)
{
    return db
        .scalar(QStringLiteral("SELECT MAX(CAST(RefCliente AS BIGINT)) FROM Rirod_Pastas WHERE RefCliente <> '' "
                               "AND LENGTH(RefCliente) <= 18 AND NumeroValido(RefCliente) = 1"))
        .toLongLong();
}

QDateTime agoraServidor(db::Database& db)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT ") + db.dialect().now());
    QDateTime d = v.toDateTime();
    if (!d.isValid()) d = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    return d.isValid() ? d : QDateTime::currentDateTime();
}

namespace {

// Children before their parents (value entries, links and provision history
// before the objects they point at).
const char* const kExclusoesPropriasPasta[] = {
    "DELETE FROM Rirod_VinculoObj WHERE Id_ObjetoMovOrigem IN (SELECT Id_ObjetoMov FROM Rirod_ObjetosMov "
    "WHERE Codigo_Comp = :pasta) OR Id_ObjetoMovDestino IN (SELECT Id_ObjetoMov FROM Rirod_ObjetosMov "
    "WHERE Codigo_Comp = :pasta)",
    "DELETE FROM Rirod_Objetos_Valores WHERE ObjetoMov_Id IN (SELECT Id_ObjetoMov FROM Rirod_ObjetosMov "
    "WHERE Codigo_Comp = :pasta)",
    "DELETE FROM Rirod_Historico_VlProvisao_ObjetosMov WHERE HPO_ID_OM_ID IN (SELECT Id_ObjetoMov FROM "
    "Rirod_ObjetosMov WHERE Codigo_Comp = :pasta)",
    "DELETE FROM Rirod_ObjetosMov WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_ProcMov WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_ProcLink WHERE Principal = :pasta OR Apenso = :pasta",
    "DELETE FROM Rirod_PASTAS_ADV WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_pastas_adv_corresp WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_pastas_est WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_pastas_est_corresp WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_pasta_fisica_emp WHERE codigo_comp = :pasta",
    "DELETE FROM rirod_pasta_fisica WHERE codigo_comp = :pasta",
    "DELETE FROM Rirod_OutraParte_Pasta WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_AdvOutraParte WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_ContatoPasta WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_ParecerEsferasAssoc WHERE P_Id IN (SELECT Id FROM Rirod_Pareceres WHERE Codigo_Comp = :pasta)",
    "DELETE FROM Rirod_Pareceres WHERE Codigo_Comp = :pasta",
    "DELETE FROM Rirod_Distribuicao WHERE Codigo_Comp = :pasta",
};

} // namespace

void apagaLinhasPropriasPasta(db::Database& db, const QString& pasta)
{
    const db::Params p{{QStringLiteral("pasta"), pasta}};
    for (const char* sql : kExclusoesPropriasPasta) db.exec(QString::fromLatin1(sql), p);
}

} // namespace lavrix::folders::dados
