#include "platform/ui/GraphicRaycaster.h"

#include "platform/render/Camera.h"
#include "platform/render/Physics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectQueries.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Platform {

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::EventCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    const Canvas* canvas = GetCanvas();
    return canvas && canvas->RenderMode() == CanvasRenderMode::ScreenSpace ? canvas->SortingOrder() : 0;
}

bool GraphicRaycaster::CanBeHit(const Graphic& graphic) {
    return graphic.Depth() >= 0 && graphic.RaycastTarget() && CanvasGroup::AllowsRaycasts(graphic.Object());
}

float GraphicRaycaster::BlockingDistance(const Ray& ray, float maxDistance) const {
    if (_blocking != BlockingObjects::ThreeD && _blocking != BlockingObjects::All)
        return std::numeric_limits<float>::max();
    const auto hits = Physics::RaycastAll(ray, maxDistance, _blockingMask);
    return hits.empty() ? std::numeric_limits<float>::max() : hits.front().distance;
}

void GraphicRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas) return;
    // The pointer may arrive before the first drawing laid the canvas out.
    canvas->Refresh();
    const Camera* camera = EventCamera();
    if (canvas->RenderMode() == CanvasRenderMode::WorldSpace && !camera) return;

    std::optional<Ray> ray;
    float blockingDistance = std::numeric_limits<float>::max();
    if (camera) {
        ray = camera->ScreenPointToRay(pointer.position);
        blockingDistance = BlockingDistance(*ray, camera->FarClip());
    }

    _hits.clear();
    for (Graphic* graphic : canvas->Graphics()) {
        if (!CanBeHit(*graphic)) continue;
        const RectTransform* rect = graphic->GetRectTransform();
        if (!rect || !RectQueries::ContainsScreenPoint(*rect, pointer.position, camera)) continue;
        if (!graphic->Raycast(pointer.position, camera)) continue;
        _hits.push_back({graphic, graphic->Depth()});
    }
    std::stable_sort(_hits.begin(), _hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });

    for (const Hit& hit : _hits) {
        RaycastResult result;
        if (ray) {
            const Vec3 forward = hit.graphic->GetTransform().Forward();
            if (_reversed == ReversedGraphics::Ignore && glm::dot(ray->direction, forward) <= 0) continue;
            const auto point = RectQueries::RayIntersectsRect(*hit.graphic->GetRectTransform(), *ray);
            if (!point) continue;
            result.distance = glm::length(*point - ray->origin);
            if (result.distance >= blockingDistance) continue;
            result.worldPosition = *point;
        }
        result.object = RefTo(&hit.graphic->Object());
        result.raycaster = Self();
        result.index = static_cast<int>(results.size());
        result.depth = hit.depth;
        result.sortingOrder = canvas->SortingOrder();
        result.screenPosition = pointer.position;
        results.push_back(std::move(result));
    }
}

} // namespace Platform
