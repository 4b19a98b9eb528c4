// A box of sample points around each pixel, weighted towards the middle.
uniform vec2 resolution;  // the texture's size in pixels
uniform float blurRadius; // pixels
uniform float sampleNum;  // samples along each axis, on each side

void main() {
    const int kMaxSamples = 16;
    int samples = int(clamp(sampleNum, 1.0, float(kMaxSamples)));
    vec2 stepUv = (blurRadius / float(samples)) / resolution;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int y = -kMaxSamples; y <= kMaxSamples; ++y) {
        if (abs(y) > samples) continue;
        for (int x = -kMaxSamples; x <= kMaxSamples; ++x) {
            if (abs(x) > samples) continue;
            vec2 d = vec2(float(x), float(y)) / float(samples);
            float w = exp(-2.0 * dot(d, d));
            sum += w * texture(u_texture, clamp(v_uv + vec2(float(x), float(y)) * stepUv, vec2(0.0), vec2(1.0)));
            total += w;
        }
    }
    fragColor = sum / total * v_color;
}
