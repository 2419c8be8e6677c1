#include "shell/security/users/data/usuariosdados.h"

#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::shell {

using ::lavrix::text::s;
using db::ColumnType;

const std::vector<ContagemSenha>& ContagensSenha()
{
    static const std::vector<ContagemSenha> contagens{
        {"ControleRepeticao", "Controle Repetição", "do Controle Repetição",
         "Informe a quantidade de vezes que a senha deve ser alterada para poder se repetir."},
        {"DiasAvisoTroca", "Dias para Aviso Troca", "de Dias para Aviso de Troca",
         "Informe a quantidade de dias para ser exibido o aviso de troca de senha antes do bloqueio."},
        {"QtdeMinCaracteres", "Mínimo de Caracteres", "Mínima de Caracteres",
         "Informe a quantidade mínima de caracteres que a senha deve conter."},
        {"DiasExpiracao", "Dias Expiração", "de Dias de Expiração", "Informe a quantidade de dias para expirar a senha."},
        {"MinutosSuspensaoAcesso", "Minutos Acesso Susp.", "de Minutos Suspenso de Acesso",
         "Informe a quantidade de minutos que a senha ficará suspensa."},
        {"TentativasLogonBloq", "Tentativas p/ Bloqueio", "de Tentativas para Bloqueio",
         "Informe a quantidade de tentativas falhas para bloqueio da senha."},
    };
    return contagens;
}

const std::vector<ObrigatorioSenha>& ObrigatoriosSenha()
{
    static const std::vector<ObrigatorioSenha> obrigatorios{
        {"ObrigaCaracEspecial", "Caractere Especial"}, {"ObrigaDigito", "Número"}, {"ObrigaMaiuscula", "Maiúscula"}};
    return obrigatorios;
}

ConsultasUsuarios CriaConsultasUsuarios(QObject* pai)
{
    db::Database base = core::database();
    ConsultasUsuarios c;
    c.usuarios = new db::RecordSet(base,
                                   s("SELECT id_usuario, Codigo, Nome, Ac_area, Acesso, CPFCGC, NumDoc, Unidade, TodasUN, "
                                     "TravarSistema, DiasSemFT, Cliente_codigo, ArqResumo, Status, TentativasLogon "
                                     "FROM Rirod_Sistema ORDER BY Nome"),
                                   pai);
    c.usuarios->setObjectName(s("qryUsuarios"));
    db::RecordSet& u = *c.usuarios;
    u.addField(s("id_usuario"), ColumnType::Integer).setAutoIncrement().setVisible(false);
    u.addField(s("Codigo"), ColumnType::Text, 15).setDisplayLabel(s("Código"));
    u.addField(s("Nome"), ColumnType::Text, 30).setDisplayLabel(s("Nome"));
    u.addField(s("Status"), ColumnType::Integer).setInUpdate(false);
    u.addField(s("TentativasLogon"), ColumnType::Integer).setInUpdate(false);
    u.addCalculatedField(s("DescricaoStatus"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
         switch (r.value(s("Status")).toInt()) {
         case 0: return s("Inativo/Bloqueado");
         case 1: return s("Ativo");
         case 2: return s("Bloqueado p/tentativa logon");
         default: return QString();
         }
     }).setDisplayLabel(s("Status"));
    u.setUpdateTable(kTabelaUsuarios, {s("Codigo")});
    core::DefineChaveGravacao(u, s("Codigo"));
    u.onNewRecord = [](db::RecordSet& rs) {
        rs.setValue(s("Ac_area"), s("a"));
        rs.setValue(s("TravarSistema"), 0);
        rs.setValue(s("TodasUN"), 0);
        // The settings row's default unit, when it names a leaf unit.
        db::Database db = core::database();
        const QString padrao = db.scalar(s("SELECT Empresa_Default FROM Rirod_Default_")).toString().trimmed();
        QVariant unidade;
        if (!padrao.isEmpty())
            unidade = db.scalar(s("SELECT Codigo FROM Rirod_Unidade WHERE UPPER(Codigo) = UPPER(:c) AND Codigo NOT LIKE '%.'"),
                                {{s("c"), padrao}});
        rs.setValue(s("Unidade"), unidade);
    };

    c.unidades = new db::RecordSet(base, QString(), pai);
    c.unidades->setObjectName(s("qryUnidades"));
    c.unidades->setReadOnly(true);
    c.grupos = new db::RecordSet(
        base, s("SELECT SecG_id, SecG_descricao FROM Rirod_Sec_Grupos WHERE Inativo = 0 ORDER BY SecG_descricao"), pai);
    c.grupos->setObjectName(s("qryGrupos"));
    c.grupos->setReadOnly(true);
    c.grupos->addField(s("SecG_descricao"), ColumnType::Text).setDisplayLabel(s("Grupos Disponiveis"));
    c.gruposUsuario = new db::RecordSet(
        base,
        s("SELECT SU.SecGU_SecG_id, SU.JS_Codigo, G.SecG_descricao, G.ParticipaRoleta FROM Rirod_SecUsers SU "
          "LEFT JOIN Rirod_Sec_Grupos G ON G.SecG_id = SU.SecGU_SecG_id WHERE SU.JS_Codigo = :codigo ORDER BY G.SecG_descricao"),
        pai);
    c.gruposUsuario->setObjectName(s("qryGruposUsuario"));
    c.gruposUsuario->setReadOnly(true);
    c.gruposUsuario->addField(s("SecG_descricao"), ColumnType::Text).setDisplayLabel(s("Grupo do usuario"));
    c.perfis = new db::RecordSet(base, s("SELECT id, codigo, descricao FROM Rirod_Perfil_Regra WHERE inativo = 0 ORDER BY descricao"),
                                 pai);
    c.perfis->setObjectName(s("qryPerfis"));
    c.perfis->setReadOnly(true);
    c.perfisUsuario = new db::RecordSet(
        base,
        s("SELECT PU.id, PU.id_perfil_regra, R.codigo, R.descricao FROM Rirod_Perfil_Regra_Usuario PU "
          "JOIN Rirod_Perfil_Regra R ON R.id = PU.id_perfil_regra WHERE PU.id_usuario = :id ORDER BY R.descricao"),
        pai);
    c.perfisUsuario->setObjectName(s("qryPerfisUsuario"));
    c.perfisUsuario->setReadOnly(true);

    c.senhaParametros = new db::RecordSet(base, s("SELECT * FROM Rirod_SenhaParametros ORDER BY SP_Id"), pai);
    c.senhaParametros->setObjectName(s("qrySenhaParametros"));
    {
        db::RecordSet& p = *c.senhaParametros;
        QStringList sets;
        QStringList wheres{s("SP_Id = :old_SP_Id")};
        for (const ObrigatorioSenha& o : ObrigatoriosSenha()) {
            p.addField(s(o.coluna), ColumnType::Integer).setDisplayLabel(s(o.titulo)).setRequired();
            sets << s("%1 = :%1").arg(s(o.coluna));
            wheres << s("%1 = :old_%1").arg(s(o.coluna));
        }
        for (const ContagemSenha& q : ContagensSenha()) {
            p.addField(s(q.coluna), ColumnType::Integer).setDisplayLabel(s(q.titulo)).setRequired();
            sets << s("%1 = :%1").arg(s(q.coluna));
            wheres << s("%1 = :old_%1").arg(s(q.coluna));
        }
        p.setUpdateTable(kTabelaSenhaParametros, {s("SP_Id")});
        p.setUpdateSql(s("UPDATE Rirod_SenhaParametros SET ") + sets.join(s(", ")) + s(" WHERE ") + wheres.join(s(" AND ")));
    }

    c.historico = new db::RecordSet(base,
                                    s("SELECT SA_Id, DtEvento, DescEvento, STE_Id FROM Rirod_SenhaAuditoria WHERE IdUsuario = :id "
                                      "AND DtEvento >= :inicio AND DtEvento < :fim ORDER BY DtEvento DESC, SA_Id DESC"),
                                    pai);
    c.historico->setObjectName(s("qryHistorico"));
    c.historico->setReadOnly(true);
    c.historico->addField(s("DtEvento"), ColumnType::DateTime).setDisplayLabel(s("Data"));
    c.historico->addField(s("DescEvento"), ColumnType::Text).setDisplayLabel(s("Descrição"));
    return c;
}

void AbreUnidadesUsuario(db::RecordSet& unidades, const QVariant& atual)
{
    unidades.close();
    unidades.setSql(s("SELECT Codigo, Descricao FROM Rirod_Unidade WHERE Codigo NOT LIKE '%.' "
                      "AND (inativo = 0 OR Codigo = :atual) ORDER BY Descricao"));
    unidades.setParam(s("atual"), atual.isNull() ? QVariant(QString()) : atual);
    unidades.open();
}

bool AdvogadoOuClienteAtivo(db::Database& db, const QString& codigo)
{
    for (const QString& tabela : {QStringLiteral("Rirod_Advogado"), QStringLiteral("Rirod_CliFor")}) {
        db::Query q = db.select(QStringLiteral("SELECT Status FROM %1 WHERE Codigo = :c").arg(tabela),
                                {{QStringLiteral("c"), codigo}});
        while (q.next())
            if (q.text(QStringLiteral("Status")).trimmed() == QLatin1String("Ativo")) return true;
    }
    return false;
}

void LimpaSenhaGravada(db::Database& db, const QString& codigo)
{
    db.exec(s("UPDATE Rirod_Sistema SET Senha = NULL WHERE Codigo = :c"), {{s("c"), codigo}});
}

bool MembroDoGrupo(db::Database& db, int grupo, const QString& usuario)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_SecUsers WHERE SecGU_SecG_id = :g AND JS_Codigo = :u"),
                     {{s("g"), grupo}, {s("u"), usuario}})
               .toInt() > 0;
}

void VinculaGrupo(db::Database& db, int grupo, const QString& usuario)
{
    db.exec(s("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (:g, :u)"), {{s("g"), grupo}, {s("u"), usuario}});
}

void DesvinculaGrupo(db::Database& db, int grupo, const QString& usuario)
{
    db.exec(s("DELETE FROM Rirod_SecUsers WHERE SecGU_SecG_id = :g AND JS_Codigo = :u"), {{s("g"), grupo}, {s("u"), usuario}});
}

int OutrosAdvogadosAtivosDoGrupo(db::Database& db, int grupo, const QString& usuario)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_SecUsers SU "
                       "JOIN Rirod_Sistema S ON S.Codigo = SU.JS_Codigo "
                       "JOIN Rirod_Advogado A ON A.Codigo = S.CPFCGC "
                       "WHERE SU.SecGU_SecG_id = :g AND SU.JS_Codigo <> :u AND A.Status = 'Ativo'"),
                     {{s("g"), grupo}, {s("u"), usuario}})
        .toInt();
}

void BloqueiaUsuario(db::Database& db, int id, bool bloquear, const QString& evento)
{
    if (bloquear)
        db.exec(s("UPDATE Rirod_Sistema SET Status = 0, TentativasLogon = 0, Ac_area = '' WHERE id_usuario = :id"), {{s("id"), id}});
    else
        db.exec(s("UPDATE Rirod_Sistema SET Status = 1, TentativasLogon = 0 WHERE id_usuario = :id"), {{s("id"), id}});
    db.exec(s("INSERT INTO Rirod_SenhaAuditoria (IdUsuario, DtEvento, DescEvento, STE_Id) VALUES (:id, %1, :d, 5)")
                .arg(db.dialect().now()),
            {{s("id"), id}, {s("d"), evento.left(255)}});
}

} // namespace lavrix::shell
