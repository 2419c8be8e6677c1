#include "registries/rules/locais_regras.h"

#include "core/routines/texto.h"
#include "core/routines/trocacodigo.h"
#include "core/routines/verificaregistros.h"
#include "platform/db/dberror.h"
#include "platform/ui/prompt.h"
#include "ui_common/shellopen.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace lavrix::registries {

namespace {
QString p(const char* nome) { return QString::fromLatin1(nome); }
} // namespace

bool CidadeJaCadastrada(db::Database& db, const QString& cidade, const QString& uf, const QVariant& idEditado)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM Rirod_Capitais WHERE fold(trim(Cidade)) = fold(:cidade) "
                                 "AND lower(trim(COALESCE(UF, ''))) = lower(:uf)");
    db::Params params{{p("cidade"), cidade.trimmed()}, {p("uf"), uf.trimmed()}};
    if (idEditado.isValid() && !idEditado.isNull()) {
        sql += QStringLiteral(" AND Id <> :id");
        params.insert(p("id"), idEditado.toLongLong());
    }
    if (db.scalar(sql, params).toLongLong() == 0) return false;
    ui::warning(QStringLiteral("A cidade ") + cidade + QStringLiteral(" e a UF ") + uf +
                QStringLiteral(" já estão cadastradas no sistema."));
    return true;
}

bool ComarcaEmUso(db::Database& db, const QString& cidade, const QString& uf)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE D_UF = :uf AND D_Comarca = :cidade"),
                     {{p("uf"), uf}, {p("cidade"), cidade}})
               .toLongLong() > 0;
}

RecusaInstancia ConsisteInstancia(db::Database& db, const QString& codigo, const QVariant& nivel,
                                  const QVariant& idEditado)
{
    bool ok = false;
    const int n = nivel.isNull() ? 0 : nivel.toString().trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 4) {
        ui::information(QStringLiteral("Nível inválido, informe um valor entre 1 e 4."));
        return RecusaInstancia::Nivel;
    }
    if (codigo.trimmed().isEmpty()) {
        ui::information(QStringLiteral("Preencha o campo código da instância."));
        return RecusaInstancia::Codigo;
    }
    const QVariant chave = idEditado.isValid() && !idEditado.isNull() ? QVariant(idEditado.toLongLong()) : QVariant();
    if (core::VerificaDuplicidade(db, p("Codigo"), p("Rirod_Instancia"), codigo.trimmed(), QStringLiteral("O Código"), chave,
                            p("Id_Instancia")))
        return RecusaInstancia::Duplicado;
    return RecusaInstancia::Nenhuma;
}

bool InstanciaEmUso(db::Database& db, qint64 idInstancia)
{
    // The distribution keeps the id as text.
    const bool usada =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE trim(D_Codigo_Inst) = :id"),
                  {{p("id"), QString::number(idInstancia)}})
            .toLongLong() > 0;
    if (usada)
        ui::information(QStringLiteral("Esta Instância está vinculada a uma Distribuição.\n\nExclusão não permitida!"));
    return usada;
}

QString TrocaCodigoInstancia(db::Database& db, const QString& antigo)
{
    const std::optional<QString> novo =
        core::TrocaCodigoCadastro(db,
                                  {.tabela = QStringLiteral("Rirod_Instancia"),
                                   .procedimento = QStringLiteral("SP_Rirod_Troca_Codigo_Instancia"),
                                   .tamanho = TamanhoCodigoInstancia,
                                   .duplicadoSemCaixa = true,
                                   .confirmaNao = true,
                                   .textoSimples = true},
                                  antigo);
    if (!novo) return {};
    ui::information(QStringLiteral("Código alterado com sucesso!"));
    return *novo;
}

QString CodigoVara(const QString& tipo, int numero)
{
    return tipo.trimmed() + core::CompletaZeros(QString::number(numero), 3);
}

QString DescricaoVara(int numero, const QString& descricaoTipo)
{
    return QString::number(numero) + QStringLiteral("ª ") + descricaoTipo.trimmed();
}

QList<LimiteVara> LeLimitesVara(const QString& texto)
{
    QList<LimiteVara> out;
    for (qsizetype i = texto.indexOf(QLatin1Char(';')); i >= 0; i = texto.indexOf(QLatin1Char(';'), i + 1)) {
        const QString tipo = texto.mid(i + 1, 2).trimmed();
        if (tipo.isEmpty() || tipo.contains(QLatin1Char(';'))) continue;
        QString maximo = texto.mid(i + 3, 3);
        if (const qsizetype fim = maximo.indexOf(QLatin1Char(';')); fim >= 0) maximo.truncate(fim);
        out.append({tipo, maximo.trimmed()});
    }
    return out;
}

QString MontaLimitesVara(const QList<LimiteVara>& limites)
{
    QString out;
    for (const LimiteVara& l : limites) {
        if (l.tipo.trimmed().isEmpty()) continue;
        out += QLatin1Char(';') + core::BrancosDireita(l.tipo.trimmed(), 2) + core::BrancosDireita(l.maximo.trimmed(), 3);
    }
    return out;
}

bool TipoVaraExiste(db::Database& db, const QString& tipo)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_TipoVara WHERE trim(Codigo) = :t"), {{p("t"), tipo.trimmed()}})
               .toLongLong() > 0;
}

ResultadoVinculoRitoSetor VinculaRitosSetores(db::Database& db, const QList<qint64>& ritos, const QList<qint64>& setores)
{
    ResultadoVinculoRitoSetor r;
    for (qint64 rito : ritos) {
        for (qint64 setor : setores) {
            try {
                db::Transaction t(db);
                const int n = db.exec(QStringLiteral("INSERT INTO Rirod_Rito_Setor (RT_id, ST_id) SELECT :r, :s "
                                                     "WHERE NOT EXISTS (SELECT 1 FROM Rirod_Rito_Setor WHERE RT_id = :r "
                                                     "AND ST_id = :s)"),
                                      {{p("r"), rito}, {p("s"), setor}});
                t.commit();
                (n > 0 ? r.inseridos : r.existentes) += 1;
            } catch (const db::DbError& e) {
                ++r.falhas;
                ui::error(QStringLiteral("Erro interno no Sistema!\nErro: ") + e.text());
            }
        }
    }
    return r;
}

QString MensagemVinculoRitoSetor(const ResultadoVinculoRitoSetor& r)
{
    if (r.inseridos + r.existentes + r.falhas == 0) return QStringLiteral("Nenhum rito e setor de custo marcados.");
    if (r.inseridos == 0 && r.falhas == 0) return QStringLiteral("Os vínculos marcados já existem; nenhum registro inserido.");
    QString texto = r.inseridos == 1 ? QStringLiteral("1 registro inserido com sucesso!")
                                      : QStringLiteral("%1 registros inseridos com sucesso!").arg(r.inseridos);
    if (r.existentes > 0) texto += QStringLiteral("\n%1 vínculo(s) já existente(s) ignorado(s).").arg(r.existentes);
    if (r.falhas > 0) texto += QStringLiteral("\n%1 vínculo(s) não gravado(s) por erro.").arg(r.falhas);
    return texto;
}

bool AbreDocumentoArquivado(const QString& caminho)
{
    const QString arquivo = caminho.trimmed();
    if (arquivo.isEmpty()) return false;
    const QString nome = QStringLiteral("\"") + arquivo + QStringLiteral("\"");
    // An address of any kind (http, smb, …) is not a local file; one letter
    // before ":" is a drive.
    static const QRegularExpression esquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QFileInfo info(arquivo);
    if (esquema.match(arquivo).hasMatch()) {
        ui::warning(QStringLiteral("O caminho ") + nome + QStringLiteral(" não é um arquivo local e não será aberto."));
        return false;
    }
    if (!info.exists()) {
        ui::warning(QStringLiteral("O arquivo ") + nome + QStringLiteral(" não foi encontrado."));
        return false;
    }
    if (!info.isFile() || info.isExecutable()) {
        ui::warning(QStringLiteral("O arquivo ") + nome + QStringLiteral(" não é um documento e não será aberto."));
        return false;
    }
    switch (ui_common::abreComProgramaPadrao(info.absoluteFilePath())) {
    case ui_common::ResultadoAbertura::Aberto: return true;
    case ui_common::ResultadoAbertura::Recusado:
        ui::warning(QStringLiteral("O arquivo ") + nome + QStringLiteral(" não é um documento e não será aberto."));
        return false;
    case ui_common::ResultadoAbertura::SemPrograma:
        ui::warning(QStringLiteral("Não há programa associado para abrir o arquivo ") + nome + QStringLiteral("."));
        return false;
    default:
        ui::warning(QStringLiteral("O arquivo ") + nome + QStringLiteral(" não foi encontrado."));
        return false;
    }
}

} // namespace lavrix::registries
