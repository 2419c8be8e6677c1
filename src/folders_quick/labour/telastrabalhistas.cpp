#include "folders_quick/labour/telastrabalhistas.h"

#include "core/serviceregistry.h"
#include "core/services/modulotrabalhista.h"
#include "folders_quick/labour/regrastrabalhista.h"
#include "folders_quick/labour/tfrm_cadastro_trabalhista.h"
#include "folders_quick/labour/tfrm_cadastro_trabalhista_categoria.h"
#include "folders_quick/labour/tfrm_pastas_trabalhista.h"
#include "folders_quick/parties/telasparties.h"
#include "ui_common/screenregistry.h"

namespace lavrix::folders_quick {

namespace {

class ModuloTrabalhistaPastas : public core::ModuloTrabalhista {
public:
    QStringList RequisitosFaltando(db::Database& db, const QString& codMov, const QString& codigoPasta, int idPasta) override
    {
        return RequisitosTrabalhistasFaltando(db, codMov, codigoPasta, idPasta);
    }
    QList<QPair<QString, QString>> CamposExigiveis() const override
    {
        QList<QPair<QString, QString>> campos;
        for (const ChaveLista& l : ChavesListasTrabalhistas())
            campos.append({QString::fromLatin1(l.chave), QString::fromUtf8(l.legenda)});
        for (const QString& c : ColunasTrabalhista()) campos.append({c, RotuloColunaTrabalhista(c)});
        return campos;
    }
    QString MensagemFaltando(const QStringList& faltando) override { return MensagemRequisitosTrabalhistas(faltando); }
    void ApagaRegistro(db::Database& db, int id) override { ApagaRegistroTrabalhista(db, id); }
};

} // namespace

void registraTelasTrabalhistas()
{
    core::installService<core::ModuloTrabalhista>(std::make_shared<ModuloTrabalhistaPastas>());
    ui_common::registerScreen(QStringLiteral("TFrm_Pastas_Trabalhista"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        const QStringList a = argumentosEntrada(r.entry);
        auto* tela = new TFrm_Pastas_Trabalhista(parent);
        tela->CodigoPasta = a.value(0).trimmed();
        if (r.entry.startsWith(QLatin1String("Inserir"))) tela->Inserir(a.value(0).trimmed(), a.value(1).trimmed());
        else if (r.entry.startsWith(QLatin1String("ListarRegistro"))) tela->ListarRegistro(a.value(1).trimmed());
        return tela;
    });
    ui_common::registerScreen(QStringLiteral("TFrm_Cadastro_Trabalhista_Categoria"),
                              [](QWidget* parent, const ui_common::ScreenRequest& r) {
                                  auto* tela = new TFrm_Cadastro_Trabalhista_Categoria(parent);
                                  if (r.entry.startsWith(QLatin1String("modo"))) tela->modo = argumentosEntrada(r.entry).value(0).toInt();
                                  return tela;
                              });
    ui_common::registerScreen(QStringLiteral("TFrm_Cadastro_Trabalhista"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return new TFrm_Cadastro_Trabalhista(parent);
    });
}

} // namespace lavrix::folders_quick
