#include "folders_quick/simplified/regraspastasimplificada.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/prazoscontratos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/numeracaopasta.h"
#include "core/routines/numeros.h"
#include "core/routines/safesave.h"
#include "folders/rules/diferencaspasta.h"
#include "core/routines/texto.h"
#include "core/serviceregistry.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders/record/exclusaopasta.h"
#include "folders_quick/shared/pastatelacomum.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace lavrix::folders_quick {

using db::SqlCondition;

namespace {

QString textoRegras(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }
QString campo(const db::RecordSet& rs, const char* nome) { return textoRegras(rs.value(QString::fromLatin1(nome))); }

SqlCondition contem(const char* coluna, const QString& valor, bool prefixo = false)
{
    return CondicaoContem(QString::fromLatin1(coluna), valor, prefixo);
}

std::function<bool(const QString&, const QStringList&)>& lancador()
{
    static std::function<bool(const QString&, const QStringList&)> l;
    return l;
}

GeradorDigitalizacao& geradorDigitalizacao()
{
    static GeradorDigitalizacao g;
    return g;
}

} // namespace


// --- search ---

SqlCondition CondicaoPesquisaPastaSimplificada(const FiltrosPastaSimplificada& f)
{
    QList<SqlCondition> c;
    if (!f.status.isEmpty() && f.status != QLatin1String("Todos")) c << SqlCondition::equals(QStringLiteral("P.Status"), f.status);
    if (!f.numero.isEmpty()) c << contem("P.Codigo_Comp", f.numero);
    if (!f.cliente.isEmpty()) c << contem("P.Cliente", f.cliente);
    if (!f.descricao.isEmpty()) c << contem("P.Descricao", f.descricao);
    if (!f.setor.isEmpty()) c << contem("P.Setor", f.setor, true);
    if (!f.rito.isEmpty()) c << SqlCondition::equals(QStringLiteral("P.Rito"), f.rito);
    if (!f.advogado.isEmpty()) c << contem("P.Advogado", f.advogado);
    const bool grupo = !f.grupoFinanceiro.isNull() && f.grupoFinanceiro.isValid();
    const bool empreendimento = !f.empreendimento.isNull() && f.empreendimento.isValid();
    if (grupo || empreendimento) {
        SqlCondition sub;
        if (grupo) sub &= SqlCondition::equals(QStringLiteral("codigo_grupofinanceiro"), f.grupoFinanceiro.toLongLong());
        if (empreendimento) sub &= SqlCondition::equals(QStringLiteral("codigo_empreendimento"), f.empreendimento.toLongLong());
        c << SqlCondition(QStringLiteral("P.Cliente IN (SELECT Codigo FROM Rirod_CliFor WHERE ") + sub.positionalSql() +
                              QStringLiteral(")"),
                          sub.values());
    }
    if (!f.contaCliente.isEmpty()) c << SqlCondition::equals(QStringLiteral("P.PRConta"), f.contaCliente);
    if (!f.outraParte.isEmpty()) c << SqlCondition(QStringLiteral("fold(P.OutraParte) LIKE fold(?)"), {f.outraParte});
    return SqlCondition::allOf(c);
}

SqlCondition CondicaoVisibilidadePastaSimplificada()
{
    SqlCondition regraCliente;
    if (const auto r = core::RegraPerfilCliente()) {
        QVariantList codigos;
        for (const QString& c : r->codigos) codigos << c;
        const SqlCondition em = SqlCondition::in(QStringLiteral("P.Cliente"), codigos);
        regraCliente = r->negada ? (codigos.isEmpty() ? SqlCondition() : em.negated()) : em;
    }
    return regraCliente && core::CondicaoVisibilidadePastas(QStringLiteral("P"));
}

QString SqlPesquisaPastaSimplificada(const SqlCondition& filtros)
{
    const SqlCondition tudo = filtros && CondicaoVisibilidadePastaSimplificada();
    return QStringLiteral("SELECT CAST('' AS VARCHAR(30)) AS CodigoM, P.* FROM Rirod_Pastas P WHERE 1 = 1") +
           tudo.andClause() + QStringLiteral(" ORDER BY P.Codigo_Comp");
}

db::Params ParametrosPesquisaPastaSimplificada(const SqlCondition& filtros)
{
    return (filtros && CondicaoVisibilidadePastaSimplificada()).params();
}

// --- grid-layout numbering ---

namespace {

// The client's next number: the greatest number made of digits only among
// the folders of that folder code, plus one.
qint64 proximoNumeroCliente(db::Database& db, const QString& codigo)
{
    const QVariant v = db.scalar(
        QStringLiteral("SELECT MAX(CAST(Numero AS BIGINT)) FROM Rirod_Pastas WHERE Codigo = :c AND Numero <> '' "
                       "AND LENGTH(Numero) <= 18 AND NumeroValido(Numero) = 1"),
        {{QStringLiteral("c"), codigo}});
    return (v.isValid() && !v.isNull() ? v.toLongLong() : 0) + 1;
}

} // namespace

bool FNumero_pasta(db::Database& db, QString& cliente, QString& numero, const QString& tipo, const QString& tribunal,
                   const QString& uf)
{
    numero.clear();
    if (core::EstaVazio(cliente)) {
        ui::error(QStringLiteral("O cliente não foi Preenchido. Impossivel Numerar."));
        return false;
    }
    const QString shortCode = textoRegras(db.scalar(QStringLiteral("SELECT Short_code FROM VW_Rirod_Clientes WHERE Codigo = :c"),
                                              {{QStringLiteral("c"), cliente}}))
                                  .trimmed();
    if (shortCode.isEmpty()) {
        ui::error(QStringLiteral("O cliente não possui o Short Code Preenchido em seu Cadastro. Impossivel Numerar."));
        return false;
    }
    core::datamGer().RefreshSistema();
    const QString mascara = core::datamGer().sistemaTexto(QStringLiteral("Mask_Num_Proc")).trimmed();
    QString resultado;
    if (mascara.isEmpty()) {
        resultado = core::NumeroComZeros(6, 0, double(proximoNumeroCliente(db, shortCode)));
    } else {
        for (const core::TrechoMascara& t : core::TrechosMascara(mascara)) {
            const QChar letra = t.letra;
            const int n = t.tamanho;
            if (letra == QLatin1Char('P') || letra == QLatin1Char('T') || letra == QLatin1Char('U')) {
                const QString rotulo = core::RotuloTrechoMascara(letra);
                const QString valor = letra == QLatin1Char('P') ? tipo : letra == QLatin1Char('T') ? tribunal : uf;
                if (valor.isEmpty()) {
                    ui::error(QStringLiteral("O campo ") + rotulo +
                              QStringLiteral(", necessário para a numeração não foi preenchido. Preencha o campo e tente "
                                             "novamente."));
                    numero.clear();
                    return false;
                }
                if (valor.size() > n)
                    ui::information(QStringLiteral("O campo ") + rotulo +
                                    QStringLiteral(" contem mais dados que o tamanho estipulado pela Máscara. O sistema irá "
                                                   "numerar a pasta mas informacões podem ser perdidas."));
                resultado += valor.left(n);
            } else if (letra == QLatin1Char('C')) {
                resultado += core::NumeroComZeros(n, 0, double(proximoNumeroCliente(db, shortCode)));
            } else if (letra == QLatin1Char('S')) {
                const qint64 qtd =
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo = :c AND "
                                             "SUBSTR(Numero, 1, :n) = :prefixo"),
                              {{QStringLiteral("c"), shortCode},
                               {QStringLiteral("n"), int(resultado.size())},
                               {QStringLiteral("prefixo"), resultado}})
                        .toLongLong();
                resultado += core::NumeroComZeros(n, 0, double(qtd + 1));
            } else {
                resultado += QString(n, letra);
            }
        }
    }
    cliente = shortCode;
    numero = resultado;
    return true;
}

// --- folder save ---

bool VerificaGravacaoPastaSimplificada(db::RecordSet& p, QString& codigoLembrado, bool solicitante)
{
    core::TDatam_Ger& dm = core::datamGer();
    const QString inst = dm.instalacao();
    db::Database db = p.database();
    const bool nova = p.state() == db::DataSetState::Insert;
    const auto recusa = [](const QString& msg) {
        ui::error(msg);
        return false;
    };
    // 1
    if (nova) p.setValue(QStringLiteral("Codigo_Comp"), campo(p, "Codigo") + QLatin1Char('-') + campo(p, "Numero"));
    const QString codigo = campo(p, "Codigo_Comp");
    // 2
    if (folders::TemDiferenca(inst, folders::DiferencaPasta::PastaInativaConfereDebites) &&
        campo(p, "Status") == QLatin1String("Inativa")) {
        db::Query q = db.query(QStringLiteral("SELECT COUNT(*) AS total, SUM(CASE WHEN Status = 0 THEN 1 ELSE 0 END) AS ok "
                                              "FROM Rirod_Debite WHERE Pasta = :p"),
                               {{QStringLiteral("p"), codigo}});
        q.exec();
        q.next();
        if (q.toLongLong(QStringLiteral("ok")) > 0)
            return recusa(QStringLiteral("Não foi possível Inativar a pasta pois existem Debites com Status \"Ok p/ Cobrança\" "
                                         "vinculados à pasta."));
        if (q.toLongLong(QStringLiteral("total")) > 0 &&
            !ui::confirm(QStringLiteral("Existem Debites vinculados à pasta! Deseja continuar?")))
            return false;
    }
    // 3 - 6
    if (campo(p, "Setor").trimmed().isEmpty()) return recusa(QStringLiteral("É obrigatório o preenchimento do Setor de Custo"));
    if (dm.sistemaLogico(QStringLiteral("Obriga_contrato_pasta")) && campo(p, "Contrato").trimmed().isEmpty())
        return recusa(QStringLiteral("É obrigatório o preenchimento do Número do Contrato"));
    if (core::EhGrupo(campo(p, "Setor"))) return recusa(QStringLiteral("Não são permitidos grupos no Setor de Custo"));
    if (core::EhGrupo(campo(p, "Cliente"))) return recusa(QStringLiteral("Não são permitidos grupos no Cliente"));
    // 7
    if (campo(p, "PRConta").isEmpty()) {
        const QVariant pconta = db.scalar(QStringLiteral("SELECT PConta FROM VW_Rirod_Clientes WHERE Codigo = :c"),
                                          {{QStringLiteral("c"), campo(p, "Cliente")}});
        if (textoRegras(pconta).trimmed() == QLatin1String("1"))
            return recusa(folders::TemDiferenca(inst, folders::DiferencaPasta::PastaContaComoCaso)
                              ? QStringLiteral("É necessário preencher o caso do cliente")
                              : QStringLiteral("É necessário preencher a conta/identificador do cliente"));
    }
    // 8
    if (dm.sistemaLogico(QStringLiteral("Seg_AltaPastas")) &&
        core::VerificaAcesso(QString::fromLatin1(core::access::PastaStatus), false)) {
        static const QStringList bloqueia{QStringLiteral("Inativa"), QStringLiteral("Desaparecida"),
                                          QStringLiteral("Devolvida Cli.")};
        const QString status = campo(p, "Status");
        const QString statusPrc = campo(p, "StatusPrc");
        const bool encerrado = statusPrc == QLatin1String("Encerrado") || statusPrc == QLatin1String("Suspenso");
        if (bloqueia.contains(status) && !encerrado) {
            if (ui::confirm(QStringLiteral("Deseja também bloquear o processo?"), {}, ui::PromptKind::Information)) {
                core::GravaSeg(QStringLiteral("qryPastas"), QStringLiteral("Bloquear Processo"), codigo, statusPrc,
                               QStringLiteral("Encerrado"));
                p.setValue(QStringLiteral("StatusPrc"), QStringLiteral("Encerrado"));
            }
        } else if (!bloqueia.contains(status) && encerrado) {
            if (ui::confirm(QStringLiteral("Deseja também bloquear a pasta?"), {}, ui::PromptKind::Information)) {
                core::GravaSeg(QStringLiteral("qryPastas"), QStringLiteral("Bloquear Pasta"), codigo, status,
                               QStringLiteral("Inativa"));
                p.setValue(QStringLiteral("Status"), QStringLiteral("Inativa"));
            }
        }
    }
    // 9
    if (solicitante && folders::TemDiferenca(inst, folders::DiferencaPasta::PastaLeveRitoESolicitante)) {
        if (campo(p, "ADV_OUTRAPARTE").trimmed().isEmpty())
            return recusa(QStringLiteral("É obrigatório o preenchimento do email do solicitante."));
        if (campo(p, "Obs").trimmed().isEmpty())
            return recusa(QStringLiteral("É obrigatório o preenchimento da descrição do Pedido/Suporte"));
    }
    // 10
    if (nova) {
        core::GravaSeg(QStringLiteral("qryPastas"), QStringLiteral("Inserir"), codigo, campo(p, "Cliente"), QString());
        if (campo(p, "Contrato").trimmed().isEmpty()) {
            const QString contrato = core::Get_Contrato_Default(campo(p, "Cliente"), campo(p, "PRConta"),
                                                                QStringLiteral("Cliente"), QString());
            p.setValue(QStringLiteral("Contrato"), contrato.isEmpty() ? QVariant() : QVariant(contrato));
        }
        p.setValue(QStringLiteral("StatusPrc"), QStringLiteral("ND"));
    } else {
        core::GravaSeg(QStringLiteral("qryPastas"), QStringLiteral("Gravar"), codigo, campo(p, "Cliente"), QString());
    }
    // 11
    codigoLembrado = codigo;
    return true;
}

void AtualizaTitulosPasta(db::Database& db, const QString& pasta)
{
    db.exec(QStringLiteral("UPDATE Rirod_Titulo SET ajuizamento = '03', exporta_titulo = 1 WHERE codigo_comp = :p"),
            {{QStringLiteral("p"), pasta}});
}

// --- closing and reopening ---

namespace {

struct PastaLida {
    QString status, cliente, setor;
};

PastaLida lePasta(db::Database& db, const QString& pasta)
{
    db::Query q = db.query(QStringLiteral("SELECT Status, Cliente, Setor FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                           {{QStringLiteral("p"), pasta}});
    q.exec();
    if (!q.next()) return {};
    return {q.text(QStringLiteral("Status")), q.text(QStringLiteral("Cliente")), q.text(QStringLiteral("Setor"))};
}

} // namespace

int FechaPastasGrade(db::Database& db, const QStringList& pastas)
{
    int fechadas = 0;
    const QString codMov = core::datamGer().sistemaTexto(QStringLiteral("movimentacao_fechamento"));
    for (const QString& pasta : pastas) {
        const PastaLida p = lePasta(db, pasta);
        if (p.status != QLatin1String("Ativa")) continue;
        db::Transaction t(db);
        const QDateTime agora = db.scalar(QStringLiteral("SELECT ") + db.dialect().now()).toDateTime();
        db.exec(QStringLiteral("UPDATE Rirod_Pastas SET Status = 'Inativa', Dt_Saida = :agora WHERE Codigo_Comp = :p"),
                {{QStringLiteral("agora"), agora}, {QStringLiteral("p"), pasta}});
        core::GravaSeg(QStringLiteral("TPastasSimpl"), QStringLiteral("Fechar1"), pasta, p.cliente, p.setor);
        folders::InsereMovimentacao(db,
                                    {pasta, core::session().lawyerCode, codMov, agora,
                                     QStringLiteral("Fechamento automático da pasta."), QString()},
                                    core::OrigemMovimentacao::Automatica);
        t.commit();
        ++fechadas;
    }
    return fechadas;
}

int ReabrePastasGrade(db::Database& db, const QStringList& pastas)
{
    int reabertas = 0;
    for (const QString& pasta : pastas) {
        const PastaLida p = lePasta(db, pasta);
        if (p.status != QLatin1String("Inativa")) continue;
        db::Transaction t(db);
        db.exec(QStringLiteral("UPDATE Rirod_Pastas SET Status = 'Ativa', Dt_Saida = NULL WHERE Codigo_Comp = :p"),
                {{QStringLiteral("p"), pasta}});
        core::GravaSeg(QStringLiteral("TPastasSimpl"), QStringLiteral("Reabrir1"), pasta, p.cliente, p.setor);
        t.commit();
        ++reabertas;
    }
    return reabertas;
}

// --- deletion ---

bool ApagaPastaSimplificada(db::RecordSet& pasta)
{
    db::Database db = pasta.database();
    const QString codigo = campo(pasta, "Codigo_Comp");
    db::Transaction t(db);
    folders::ApagaDependentesPasta(db, codigo, pasta.value(QStringLiteral("id_pasta")).toInt());
    core::GravaSeg(QStringLiteral("TPastas"), QStringLiteral("Apagar"), codigo, campo(pasta, "Cliente"), QString());
    if (!core::ApagaDataSet(pasta, false)) return false; // the transaction is undone
    t.commit();
    return true;
}

// --- movements ---

QString MarcaExportado(const QString& atual) { return atual == QLatin1String("E") ? atual : QStringLiteral("A"); }

void GravaExclusaoMovimentacao(db::Database& db, const db::RecordSet& mov)
{
    if (mov.value(QStringLiteral("MCliente")).toInt() != 1 || campo(mov, "Exportado").isEmpty()) return;
    try {
        db::Transaction t(db);
        db.exec(QStringLiteral("INSERT INTO Rirod_ProcMov_DEL (Codigo_Comp, Data, Advogado, CodMov, Valor, MCliente, "
                               "Descricao, Ident, Exportado) VALUES (:p, :d, :a, :c, :v, :m, :desc, :i, 'E')"),
                {{QStringLiteral("p"), mov.value(QStringLiteral("Codigo_Comp"))},
                 {QStringLiteral("d"), mov.value(QStringLiteral("Data"))},
                 {QStringLiteral("a"), mov.value(QStringLiteral("Advogado"))},
                 {QStringLiteral("c"), mov.value(QStringLiteral("CodMov"))},
                 {QStringLiteral("v"), mov.value(QStringLiteral("Valor"))},
                 {QStringLiteral("m"), mov.value(QStringLiteral("MCliente"))},
                 {QStringLiteral("desc"), mov.value(QStringLiteral("Descricao"))},
                 {QStringLiteral("i"), mov.value(QStringLiteral("Ident"))}});
        t.commit();
    } catch (const db::DbError&) {
        // The log is a convenience for the export; the deletion goes on.
    }
}

void AtualizaPastaAposMovimentacao(db::Database& db, const QString& pasta)
{
    try {
        db::Transaction t(db);
        db.exec(QStringLiteral("UPDATE Rirod_Pastas SET DataPrazo = :hoje, Cad_Por = :u WHERE Codigo_Comp = :p"),
                {{QStringLiteral("hoje"), QDateTime(QDate::currentDate(), QTime(0, 0))},
                 {QStringLiteral("u"), core::session().userCode},
                 {QStringLiteral("p"), pasta}});
        t.commit();
    } catch (const db::DbError&) {
        // The movement is saved; the folder's follow-up date is not essential.
    }
}

void CopiaMovimentacao(db::Database& db, const db::RecordSet& mov, const QStringList& outrasPastas)
{
    const QString propria = campo(mov, "Codigo_Comp");
    for (const QString& pasta : outrasPastas) {
        if (pasta == propria) continue;
        folders::InsereMovimentacao(db, {pasta, campo(mov, "Advogado"), campo(mov, "CodMov"),
                                         mov.value(QStringLiteral("Data")).toDateTime(), campo(mov, "Descricao"),
                                         campo(mov, "Documento")});
    }
}

// --- integration commands ---

std::optional<ComandoIntegracao> MontaComandoIntegracao(const QString& modelo, const QString& marcador,
                                                        const QString& valor)
{
    const QString m = modelo.trimmed();
    if (!m.contains(QLatin1Char(' '))) return std::nullopt;
    QStringList partes = QProcess::splitCommand(m);
    if (partes.isEmpty()) return std::nullopt;
    ComandoIntegracao c;
    c.programa = partes.takeFirst();
    for (QString& a : partes) c.argumentos << a.replace(marcador, valor);
    return c;
}

bool ExecutaComandoIntegracao(const QString& modelo, const QString& marcador, const QString& valor)
{
    const auto comando = MontaComandoIntegracao(modelo, marcador, valor);
    if (!comando) return false;
    if (!folders::ProgramaPermitido(comando->programa)) {
        ui::warning(QStringLiteral("O programa \"") + comando->programa +
                    QStringLiteral("\" não está entre os programas de integração permitidos nesta instalação."));
        return false;
    }
    if (lancador()) return lancador()(comando->programa, comando->argumentos);
    return QProcess::startDetached(comando->programa, comando->argumentos);
}

void setLancadorIntegracao(std::function<bool(const QString&, const QStringList&)> l) { lancador() = std::move(l); }

void setGeradorDigitalizacao(GeradorDigitalizacao gerador) { geradorDigitalizacao() = std::move(gerador); }

void GeraArquivoDigitalizacao(int movimentacao, const QString& documento)
{
    const QString diretorio = documento.isEmpty() ? QString() : QFileInfo(documento).path();
    if (documento.trimmed().isEmpty() || diretorio.isEmpty() || diretorio == QLatin1String(".")) {
        ui::warning(QStringLiteral("Caminho do arquivo inválido."));
        return;
    }
    if (!QDir(diretorio).exists()) {
        ui::warning(QStringLiteral("Diretório \"") + diretorio + QStringLiteral("\" inexistente."));
        return;
    }
    if (!geradorDigitalizacao()) {
        ui::information(core::notAvailableMessage());
        return;
    }
    const QString saida = core::InstallationSettings::value(QString::fromLatin1(kPastaDigitalizacao)).toString();
    if (saida.isEmpty()) {
        ui::information(core::notAvailableMessage());
        return;
    }
    bool ok = false;
    try {
        ok = geradorDigitalizacao()(movimentacao, documento,
                                    QDir(saida).filePath(QString::number(movimentacao) + QStringLiteral(".txt")));
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok)
        ui::information(QStringLiteral("Arquivo criado com sucesso."));
    else
        ui::warning(QStringLiteral("Ocorreu um erro ao gerar o arquivo. Favor verificar."));
}

} // namespace lavrix::folders_quick
